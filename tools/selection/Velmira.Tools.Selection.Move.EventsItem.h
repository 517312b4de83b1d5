#pragma once
// A recorded move of a selection's outline: the offset applied, in document pixels, after
// snapping. Key 2004.

#include "engine/base/ZTK.Types.h"
#include "files/events/Core.Events.Item.h"

#include <QByteArray>

class TSelectionToolMoveEventsItem : public TEventsItem {
public:
  TSelectionToolMoveEventsItem() = default;
  explicit TSelectionToolMoveEventsItem(TPoint moveOffset);

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  TPoint MoveOffset() const;

private:
  QByteArray FMoveOffset;
};

// Registers the item under 2000 + SelectionMove.
void RegisterSelectionToolMoveEventsItem();
