// Layer > Lock All Layers in Group in the real window: a new group with a new layer in it, the
// group picked in the layers palette, "All" ticked in the dialog, and the grouped layer is
// locked as the command says.

#include "tests/e2e/Velmira.E2E.DialogKit.h"

#include "document/Core.Layer.h"
#include "ui/controls/OVT.FMX.LayerView.h"
#include "ui/palettes/LayersFrameUnit.h"

namespace LockGroupDialogRoad {

// The frame's active layer, or null while there is no frame, the interface is locked or a modal
// window is open. The road's checks take null as "not there yet", so none of them reads a layer
// while a command or its dialog is still running.
const TPixelLayer* ActiveWhenIdle() {
  TDocumentFrame* frame = OnlyFrame();
  return frame && Unlocked() && !ModalWindow() ? frame->Data()->Layer().Active() : nullptr;
}

// Clicks the layer's row in the layers palette, as the user picks a layer.
void PickInPalette(int32_t layerID) {
  TLayersFrame* layers = TLayersFrame::Instance();
  TDocumentFrame* frame = OnlyFrame();
  if (!layers || !frame)
    FailRoad("the group picked", QStringLiteral("no layers palette or document"));
  // Rows are looked up by frame and layer ID together, not by layer ID alone.
  TOVTLayerViewItem* item = layers->LayerView->GetItem({frame->ID(), layerID});
  if (!item)
    FailRoad("the group picked", QStringLiteral("the palette has no row for the group"));
  // visualRect gives viewport coordinates, so the click below goes to the viewport and not to the
  // view itself.
  const QRect row = layers->LayerView->visualRect(item->index());
  QWidget* viewport = layers->LayerView->viewport();
  // Posted, so this function returns before the click is handled. The row is captured by value
  // because the local is gone by then.
  QTimer::singleShot(0, viewport, [viewport, row] {
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(row.center().x(), row.center().y()));
  });
}

[[noreturn]] void RunLockGroupDialogRoad(const TRoot& root) {
  root.Apply();
  // Set by the group's OK step through its capture; the later steps compare against it.
  int32_t groupID = -1;
  bool locked = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"Layer > New > New Layer Group", [] { Click("LayerNewGroup"); },
       [] { return ModalForm("NewGroupLayerForm") != nullptr; }},
      {"OK", [] { ClickInForm("NewGroupLayerForm", "OkBtn"); },
       [&] {
         const TPixelLayer* layer = ActiveWhenIdle();
         if (!layer || layer->Style() != TLayerStyle::Group)
           return false;
         groupID = layer->ID();
         return true;
       }},
      {"Layer > New > New Layer", [] { Click("LayerNewPixel"); },
       [] { return ModalForm("NewPixelLayerForm") != nullptr; }},
      {"OK", [] { ClickInForm("NewPixelLayerForm", "OkBtn"); },
       [&] {
         const TPixelLayer* layer = ActiveWhenIdle();
         // The new layer must sit directly in the group, or the lock command would have nothing of
         // ours to lock.
         return layer && layer->Style() == TLayerStyle::Pixel && layer->Master() && layer->Master()->ID() == groupID;
       }},
      {"the group picked in the layers palette", [&] { PickInPalette(groupID); },
       [&] {
         const TPixelLayer* layer = ActiveWhenIdle();
         return layer && layer->ID() == groupID;
       },
       [&] { PickInPalette(groupID); }},
      {"Layer > Lock All Layers in Group", [] { Click("MenuLayerLockAllInGroup"); },
       [] { return ModalForm("LockGroupedLayerForm") != nullptr; }},
      {"All", [] { ClickInForm("LockGroupedLayerForm", "AllBox"); },
       [] {
         // The box is read back, so OK is not pressed before "All" is really ticked.
         auto* all = FormControl<QAbstractButton>("LockGroupedLayerForm", "AllBox");
         return all && all->isChecked();
       }},
      {"OK", [] { ClickInForm("LockGroupedLayerForm", "OkBtn"); },
       [&] {
         const TPixelLayer* group = ActiveWhenIdle();
         // This test also makes the static_cast below valid.
         if (!group || group->Style() != TLayerStyle::Group)
           return false;
         const auto& members = static_cast<const TGroupLayer*>(group)->LinkedLayers();
         // The size is tested first, so front() is never called on an empty group.
         locked = members.size() == 1 && members.front()->Locking().Contains(TLayerLock::All);
         return locked;
       }},
      {"the document set aside", [] { OnlyFrame()->Data()->SetModified(false); }, [] { return true; }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "locked", locked);
}

} // namespace LockGroupDialogRoad

TEST(LockGroupDialogRoad, LockAllLayersInGroupLocksTheGroupsLayers) {
  TRoot root;
  // The road ends its process, so it runs in a child; both the exit code and the stderr text must
  // match.
  EXPECT_EXIT(LockGroupDialogRoad::RunLockGroupDialogRoad(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit locked 1");
}
