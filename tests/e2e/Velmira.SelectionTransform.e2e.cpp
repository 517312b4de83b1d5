// The transform boxes in the real window. With the move tool's transform box shown, a press on
// the handle in the middle of the painted layer's right edge hands the drag to the layer
// transform tool, whose frame follows the pointer on the screen; Enter applies it as "Free
// transform". Then a rectangular selection is turned by the selection transform tool, started
// as the Select menu's item starts it: the marching ants follow the turn on the screen; Enter
// records "Transform selection", a step back in the History palette restores the outline, and
// the saved and reopened document holds the recorded item.

#include "core/contracts/Velmira.Interfaces.MoveTool.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.SelectionTransformTool.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "engine/base/ZTK.Rounding.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tools/transform/Velmira.Tools.LayerTransform.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.h"

#include <QScreen>

#include <cmath>

namespace SelectionTransformRoad {

TLayerTransformTool* LayerToolOf() {
  return dynamic_cast<TLayerTransformTool*>(Service<ITools>()->GetTool(TToolName::LayerTransform).get());
}

TSelectionTransformTool* SelectionToolOf() {
  return dynamic_cast<TSelectionTransformTool*>(Service<ITools>()->GetTool(TToolName::SelectionTransform).get());
}

bool ActiveIs(TToolName name) {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == name;
}

QPoint Viewport(TDocumentFrame& frame, double x, double y) {
  const TPoint p = frame.Convert({int32_t(std::lround(x)), int32_t(std::lround(y))},
                                 TDocumentConvertOption::DocumentToViewport);
  return {p.X, p.Y};
}

// A dark pixel within r pixels of the point, in the back buffer and on the screen.
bool DarkNear(TDocumentFrame& frame, QPoint at, int32_t r) {
  bool buffer = false;
  for (int32_t dy = -r; dy <= r && !buffer; dy += 2)
    for (int32_t dx = -r; dx <= r && !buffer; ++dx)
      buffer = DarkInBuffer(frame, at.x() + dx, at.y() + dy);
  if (!buffer)
    return false;
  for (int32_t dy = -r; dy <= r; dy += 4)
    for (int32_t dx = -r; dx <= r; dx += 4)
      if (DarkOnScreen(frame.DocumentViewer(), at.x() + dx, at.y() + dy))
        return true;
  return false;
}

TRect SelectionRect() { return RoundRect(OnlyFrame()->Data()->Selection().Location()); }

[[noreturn]] void Run(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/selection.vmd");
  QPoint handle, target, turnFrom, turnTo, ants, oldAnts;
  TRect selected;
  TSize maskSize;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the Layers palette's new layer", [] { ClickButton("the Layers palette's new layer", "NewLayerBtn"); },
       [] { return Unlocked() && OnlyFrame()->Data()->Layer().Count() == 2; }},
      {"the brush stroke on the new layer",
       [] {
         ClickButton("the brush tool's button", "BrushToolBtn");
         UseTheDefaultBrushSettings();
         TDocumentFrame* frame = OnlyFrame();
         const double w = frame->Data()->Width(), h = frame->Data()->Height();
         DragAcross(frame->DocumentViewer(), Viewport(*frame, w / 4, h / 4), Viewport(*frame, w * 3 / 4, h / 4), 20);
       },
       [] { return Unlocked() && OnlyFrame()->Data()->History().EntryCount() > 1; }},
      {"the move tool's button with its transform box",
       [] {
         ClickButton("the move tool's button", "MoveToolBtn");
         Service<IMoveTool>()->SetShowTransform(true);
       },
       [] { return ActiveIs(TToolName::Move) && Service<IMoveTool>()->GetShowTransform(); }},
      {"the press on the right edge's handle and the drag",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         const double w = frame->Data()->Width(), h = frame->Data()->Height();
         handle = Viewport(*frame, w, h / 2);
         target = Viewport(*frame, w * 3 / 4, h / 2);
         PostPressAndMoves(frame->DocumentViewer(), handle, target, 8);
       },
       // The layer transform tool took the drag over: its frame's right edge follows the pointer.
       [&] {
         TLayerTransformTool* tool = LayerToolOf();
         TLayerTransformToolOverlay* box = tool && tool->EventHandler() ? tool->EventHandler()->Overlay() : nullptr;
         if (!ActiveIs(TToolName::LayerTransform) || !box || !box->Dragging() ||
             std::fabs(box->Values().Scaling.X - 0.75f) > 0.05f)
           return false;
         TDocumentFrame* frame = OnlyFrame();
         const std::array<TPoint, 8> points = TransformBoxPoints(box->Values(), box->Size());
         return DarkNear(*frame, Viewport(*frame, points[5].X, points[5].Y), 2);
       }},
      {"the release", [&] { PostRelease(OnlyFrame()->DocumentViewer(), target); },
       [] { return !LayerToolOf()->EventHandler()->Overlay()->Dragging(); }},
      {"Enter", [] { PostKey(Qt::Key_Return); },
       [] {
         return !LayerToolOf()->GetInUse() && Unlocked() && ItemsOf(*OnlyFrame(), TToolEventsID::LayerTransform) == 1 &&
                ActiveIs(TToolName::Move);
       }},
      {"the History palette's tab", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] { return HistoryEntries(QStringLiteral("Free transform")) == 1 && Unlocked(); }},
      {"the selection tool's rectangle",
       [&] {
         ClickButton("the selection tool's button", "SelectionToolBtn");
         TDocumentFrame* frame = OnlyFrame();
         const double w = frame->Data()->Width(), h = frame->Data()->Height();
         DragAcross(frame->DocumentViewer(), Viewport(*frame, w * 0.3, h * 0.6), Viewport(*frame, w * 0.7, h * 0.7), 10);
       },
       [&] {
         if (!Unlocked() || !OnlyFrame()->Data()->Selection().IsPresent())
           return false;
         selected = SelectionRect();
         const TZTKBitmap& mask = OnlyFrame()->Data()->Selection().Mask();
         maskSize = {mask.Width(), mask.Height()};
         return true;
       }},
      {"the selection transform tool, as Select > Free Transform Selection starts it",
       [] {
         Service<ITools>()->SetActive(TToolName::SelectionTransform);
         Service<ISelectionTransformTool>()->Start();
       },
       [] { return SelectionToolOf()->GetInUse() && SelectionToolOf()->EventHandler()->Overlay(); }},
      {"a turn outside the box",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         const TTransformValues v = SelectionToolOf()->Selection().Values();
         const TTransformPoint pivot = TransformForward(v, v.Pivot.X, v.Pivot.Y);
         turnFrom = Viewport(*frame, pivot.X + maskSize.cx * 0.7, pivot.Y);
         turnTo = Viewport(*frame, pivot.X, pivot.Y - maskSize.cx * 0.7);
         // The right edge's middle, where the ants run now and will not after the turn.
         oldAnts = Viewport(*frame, v.Position.X + maskSize.cx, v.Position.Y + maskSize.cy / 2.0);
         PostPressAndMoves(frame->DocumentViewer(), turnFrom, turnTo, 8);
         PostRelease(frame->DocumentViewer(), turnTo);
       },
       // The ants follow the turn: they run through the turned right edge's middle, and no longer
       // through the old one. The mask has not changed.
       [&] {
         TSelectionTransformToolOverlay* box = SelectionToolOf()->EventHandler()->Overlay();
         const TTransformValues v = SelectionToolOf()->Selection().Values();
         if (!box || box->Dragging() || std::fabs(v.Angle) < 60)
           return false;
         TDocumentFrame* frame = OnlyFrame();
         const TTransformPoint p = TransformForward(v, maskSize.cx, maskSize.cy / 2.0);
         ants = Viewport(*frame, p.X, p.Y);
         return DarkNear(*frame, ants, 5) && !DarkNear(*frame, oldAnts, 3) && SelectionRect() == selected;
       }},
      {"Enter on the selection", [] { PostKey(Qt::Key_Return); },
       [&] {
         if (SelectionToolOf()->GetInUse() || !Unlocked())
           return false;
         const TZTKBitmap& mask = OnlyFrame()->Data()->Selection().Mask();
         const int32_t items = ItemsOf(*OnlyFrame(), TToolEventsID::SelectionTransform);
         // About a quarter turn: the sides swap, give or take what a pointer's degree adds.
         const int32_t slack = maskSize.cx / 50 + 2;
         if (items != 1 || std::abs(mask.Width() - maskSize.cy) > slack || std::abs(mask.Height() - maskSize.cx) > slack)
           FailRoad("Enter on the selection", QStringLiteral("%1 items, a %2 x %3 mask from %4 x %5")
                                                  .arg(items)
                                                  .arg(mask.Width())
                                                  .arg(mask.Height())
                                                  .arg(maskSize.cx)
                                                  .arg(maskSize.cy));
         return true;
       },
       [] {
         if (SelectionToolOf()->GetInUse())
           PostKey(Qt::Key_Return);
       }},
      {"the History palette's entry", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] {
         QAbstractButton* button = PaletteButton("StepBackBtn");
         return HistoryEntries(QStringLiteral("Transform selection")) == 1 && button && button->isVisible() &&
                button->isEnabled() && Unlocked();
       }},
      {"the History palette's step back", [] { ClickButton("the History palette's step back", "StepBackBtn"); },
       [&] {
         if (!Unlocked() || SelectionRect() != selected)
           return false;
         const TZTKBitmap& mask = OnlyFrame()->Data()->Selection().Mask();
         return mask.Width() == maskSize.cx && mask.Height() == maskSize.cy;
       }},
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      FileOpen(path),
      {"the reopened events", {},
       [] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         if (ItemsOf(*frame, TToolEventsID::SelectionTransform) != 1)
           FailRoad("the reopened events", QStringLiteral("%1 selection transform items")
                                               .arg(ItemsOf(*frame, TToolEventsID::SelectionTransform)));
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 ? 0 : 3);
}

}  // namespace SelectionTransformRoad

TEST(SelectionTransform, TheMoveBoxHandsOverAndATurnedSelectionAppliesInTheRealWindow) {
  const TRoot root;
  EXPECT_EXIT(SelectionTransformRoad::Run(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
