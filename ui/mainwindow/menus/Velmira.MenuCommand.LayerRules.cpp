/*
 * Answers whether Layer menu items apply, as functions of the menu status that keep nothing
 * between calls. Positions are indexes into the document's layer list, counted from 0 at the
 * bottom.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerRules.h"

#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "engine/base/ZTK.Rounding.h"

namespace MenuCommands {

namespace {

// The lowest index a layer may move to: above the background when there is one.
int32_t BottomPosition(IMenuCommandStatus& status) { return status.HasLayerBackground() ? 1 : 0; }

int32_t TopPosition(IMenuCommandStatus& status) {
  return status.HasDocument() ? status.DocumentData()->Layer().Count() - 1 : 0;
}

// Does not check for a document itself; call it only once a layer is known to be active.
int32_t ActiveIndex(IMenuCommandStatus& status) { return status.DocumentData()->Layer().ActiveIndex(); }

} // namespace

bool IsEditablePixelLayer(IMenuCommandStatus& status) {
  return status.IsUnlocked() && status.IsLayerPixel() && !status.IsLayerBackground() && status.IsLayerVisible();
}

bool IsGroupWithLayers(IMenuCommandStatus& status) {
  return status.IsLayerGroup() && status.IsUnlocked() && !status.GroupLayer()->LinkedLayers().empty();
}

bool CoversDocument(const TDocumentData& document, const TPixelLayer& layer) {
  // Widened to 64 bits so that adding a width to a large offset cannot overflow.
  const int64_t left = RoundToInt32(layer.Location().Left);
  const int64_t top = RoundToInt32(layer.Location().Top);
  const int64_t width = layer.Pixel().Width();
  const int64_t height = layer.Pixel().Height();
  // In an 800 x 600 document, a 900 x 700 layer at (-50, -50) covers: its edges reach 850 and 650.
  // With left at 1 it fails, as a column stays bare.
  return !(left + width < document.Width() || top + height < document.Height() || top > 0 || left > 0);
}

bool MayMoveDown(IMenuCommandStatus& status) {
  if (!status.IsUnlocked() || !status.HasLayer())
    return false;
  if (status.IsLayerGroup())
    return BottomPosition(status) < status.GroupLayer()->LowIndex();
  // With a background the bottom is 1: a plain layer at 1 fails 1 < 1, yet passes if it is
  // grouped.
  return BottomPosition(status) < ActiveIndex(status) || status.IsLayerGrouped();
}

bool MayMoveUp(IMenuCommandStatus& status) {
  if (!status.IsUnlocked() || !status.HasLayer())
    return false;
  if (status.IsLayerGroup())
    return ActiveIndex(status) < TopPosition(status);
  // With 4 layers the top is 3, so a layer at 2 may rise and one at 3 may not.
  return !status.IsLayerBackground() && ActiveIndex(status) < TopPosition(status);
}

bool MayMergeDown(IMenuCommandStatus& status) {
  // A group is settled by its members alone, whatever lies below it.
  if (status.IsLayerGroup())
    return IsGroupWithLayers(status);
  if (!status.IsUnlocked() || !status.HasLayer())
    return false;
  const int32_t index = ActiveIndex(status);
  // At index 0 nothing lies below; the null pointer then makes the result false.
  const TPixelLayer* below = index > 0 ? status.DocumentData()->Layer().GetLayer(index - 1) : nullptr;
  return below && below->Style() != TLayerStyle::Group && below->Options() == status.Layer()->Options();
}

bool MayDeleteLayer(IMenuCommandStatus& status) {
  if (!status.IsUnlocked() || !status.HasLayer() || status.IsLayerBackground())
    return false;
  const TLayerAccess& layers = status.DocumentData()->Layer();
  if (layers.Count() <= 1)
    return false;
  // For a group, one group and no layer outside gives 1 and 0, hence false; a second group or one
  // outside layer makes it true.
  return !status.IsLayerGroup() || layers.Count(TLayerCountType::GroupLayer) != 1 ||
         layers.Count(TLayerCountType::NotGroupedLayer) > 0;
}

} // namespace MenuCommands
