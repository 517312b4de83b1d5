#pragma once
// The store of the named cursors: their images are the resources "RESCURSOR1" to
// "RESCURSOR64", one per name in order, except ToolPixel, which shares PaintingPixel's.

#include "core/contracts/Velmira.Interfaces.CustomCursor.h"
#include "ui/controls/OVT.FMX.Cursor.h"

#include <QPoint>
#include <QString>

#include <map>

// The hot spot of a named cursor, in pixels from the image's top left corner.
QPoint CustomCursorHotspot(TCustomCursor cursor);
// "RESCURSOR<n>" for a named cursor.
QString CustomCursorResourceName(TCustomCursor cursor);

class TCustomCursorStore : public ICustomCursor {
public:
  void Initialize() override;
  TCursor Get(TCustomCursor cursor) const override;

private:
  std::map<TCustomCursor, TCursor> FItems;
};

// Registers TCustomCursorStore as the singleton ICustomCursor.
void RegisterCustomCursorTypes();
// The user-interface start-up's part: loads the cursors, then lets every label scrub, with
// the HandScrub cursor.
void InitializeInterfaceCursors(ICustomCursor& cursors);
