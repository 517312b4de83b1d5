#pragma once
// What the painting tools' drag handlers share: the document lookup, the shapes a drag draws
// over the canvas (line preview, size circle) and the test whether a document can be painted.
// All of it on the main thread.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/Velmira.Tools.Painting.Preferences.h"

#include <functional>
#include <memory>

class TDocumentData;

// The shapes a drag draws over the canvas, in viewport pixels; the viewer owns the drawing.
class IBrushToolEventOverlay {
public:
  virtual ~IBrushToolEventOverlay() = default;
  // The viewer's zoom, viewport pixels per document pixel.
  virtual float Scale() const = 0;
  virtual void Clear() = 0;
  virtual void AddLine(TPoint from, TPoint to) = 0;
  virtual void AddEllipse(const TRect& box) = 0;
  virtual void Repaint() = 0;
};

// Attaches an overlay to the document's viewer; null where the document has none.
using TBrushToolEventOverlayFactory = std::function<std::unique_ptr<IBrushToolEventOverlay>(int32_t documentID)>;

class TPaintingToolEventHandlerBase {
public:
  TPaintingToolEventHandlerBase(IDocuments& documents, const TBrushToolEventOverlayFactory& overlays)
      : FDocuments(documents), FOverlays(overlays) {}
  virtual ~TPaintingToolEventHandlerBase() = default;

  virtual bool CanHandle(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseDown(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseMove(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseUp(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) = 0;

  // True for a document that is not open; otherwise only over a visible active pixel layer.
  bool CanPaint(int32_t documentID) const;

protected:
  TDocumentData* FindDocumentData(int32_t documentID) const;
  void CreateOverlay(int32_t documentID);
  void RemoveOverlay();
  // The cursor the Cursor preference asks for, toolCursor for Default.
  static TCustomCursor PaintCursor(TPaintingToolCursor preference, TCustomCursor toolCursor);

  IDocuments& FDocuments;
  const TBrushToolEventOverlayFactory& FOverlays;
  std::unique_ptr<IBrushToolEventOverlay> FOverlay;
};
