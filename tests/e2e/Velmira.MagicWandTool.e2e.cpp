// The magic wand in the real window: on a new document with a light area painted in the middle
// of the white, the tools palette's wand and a click in the area select it: the marching ants
// follow its edge in the back buffer and on the screen, and the History palette shows "Magic
// Wand tool". The selection tool then drags the outline and Shift+Right nudges it; the History
// palette's step back undoes one step at a time, and the saved and reopened document holds the
// recorded click and moves.

#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "document/Core.DocumentData.ChangesScope.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.Rounding.h"
#include "tests/e2e/Velmira.E2E.Kit.h"

namespace {

bool ActiveTool(TToolName name) {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == name;
}

TRect SelectionPlace() { return RoundRect(OnlyFrame()->Data()->Selection().Location()); }

// The middle half of the document in each direction.
TRect PaintedArea(const TDocumentData& data) {
  return {data.Width() / 4, data.Height() / 4, data.Width() * 3 / 4, data.Height() * 3 / 4};
}

// Paints the area light blue on the active layer and publishes the change, as a stroke would.
void PaintArea() {
  const std::shared_ptr<IDocument> document = Service<IDocuments>()->GetActive();
  TDocumentData& data = *document->Data();
  TDocumentChangesScope changes(document, Service<IMessenger>());
  TPixelLayer& layer = *data.Layer().Active();
  const TRect area = PaintedArea(data);
  TZTKBitmapHelper(layer.Pixel()).FillRect(area.Left, area.Top, area.Right, area.Bottom, TColorRGB8{250, 220, 170});
  layer.PixelsChanged(area);
  changes.Publish();
}

QPoint ViewerPoint(TPoint documentPoint) {
  const TPoint p =
      Service<IDocuments>()->GetActive()->Convert(documentPoint, TDocumentConvertOption::DocumentToViewport);
  return {p.X, p.Y};
}

[[noreturn]] void RunWandRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/wand.vmd");
  TRect area, dragged;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"two colour areas", [] { PaintArea(); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         area = PaintedArea(*frame->Data());
         const QPoint inside = ViewerPoint({area.Left + 2, area.Top + 2});
         const std::array<uint8_t, 3> painted = BackBufferPixel(*frame, inside.x(), inside.y());
         return painted == std::array<uint8_t, 3>{250, 220, 170};
       }},
      {"the magic wand's button", [] { ClickButton("the magic wand's button", "MagicWandToolBtn"); },
       [] { return ActiveTool(TToolName::MagicWand); }},
      {"a click in the painted area",
       [&] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         const QPoint at = ViewerPoint({(area.Left + area.Right) / 2, (area.Top + area.Bottom) / 2});
         QTimer::singleShot(0, &viewer, [&viewer, at] {
           QTest::mousePress(&viewer, Qt::LeftButton, {}, at);
           QTest::mouseRelease(&viewer, Qt::LeftButton, {}, at);
         });
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!Unlocked() || ItemsOf(*frame, TToolEventsID::MagicWandCreate) != 1)
           return false;
         if (SelectionPlace() != area)
           FailRoad("a click in the painted area",
                    QStringLiteral("selected %1, %2 to %3, %4")
                        .arg(SelectionPlace().Left)
                        .arg(SelectionPlace().Top)
                        .arg(SelectionPlace().Right)
                        .arg(SelectionPlace().Bottom));
         return true;
       }},
      // The ants run along the area's top edge, in the back buffer and on the screen, and not
      // through its middle.
      {"the marching ants", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         const QPoint left = ViewerPoint({area.Left, area.Top}), right = ViewerPoint({area.Right, area.Top});
         const QPoint middle = ViewerPoint({(area.Left + area.Right) / 2, (area.Top + area.Bottom) / 2});
         if (DarkInBuffer(*frame, middle.x(), middle.y()))
           FailRoad("the marching ants", QStringLiteral("a dark pixel inside the area"));
         for (int32_t x = left.x() + 4; x < right.x() - 4; ++x)
           if (DarkInBuffer(*frame, x, left.y()) && DarkOnScreen(frame->DocumentViewer(), x, left.y()))
             return true;
         return false;
       }},
      {"the History palette's tab", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] { return HistoryEntries(QStringLiteral("Magic Wand tool")) == 1 && Unlocked(); }},
      {"the selection tool's button", [] { ClickButton("the selection tool's button", "SelectionToolBtn"); },
       [] { return ActiveTool(TToolName::Selection); }},
      {"a drag inside the selection",
       [&] {
         const QPoint from = ViewerPoint({(area.Left + area.Right) / 2, (area.Top + area.Bottom) / 2});
         DragAcross(OnlyFrame()->DocumentViewer(), from, from + QPoint(30, 20), 10);
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!Unlocked() || ItemsOf(*frame, TToolEventsID::SelectionMove) != 1)
           return false;
         dragged = SelectionPlace();
         if (dragged.Width() != area.Width() || dragged.Height() != area.Height() || dragged.Left <= area.Left ||
             dragged.Top <= area.Top)
           FailRoad("a drag inside the selection", QStringLiteral("moved to %1, %2").arg(dragged.Left).arg(dragged.Top));
         return true;
       }},
      {"Shift+Right",
       [] {
         // The main window hands keys to the active tool from its native window.
         QTimer::singleShot(0, MainWindow(), [] {
           QTest::keyClick(MainWindow()->windowHandle(), Qt::Key_Right, Qt::ShiftModifier);
         });
       },
       [&] {
         return Unlocked() && ItemsOf(*OnlyFrame(), TToolEventsID::SelectionMove) == 2 &&
                SelectionPlace() == TRect{dragged.Left + 10, dragged.Top, dragged.Right + 10, dragged.Bottom};
       }},
      {"the history of the three steps", {},
       [] { return HistoryEntries(QStringLiteral("Move selection")) == 2 && Unlocked(); }},
      {"one step back", [] { ClickButton("one step back", "StepBackBtn"); },
       [&] { return Unlocked() && SelectionPlace() == dragged; }},
      {"another step back", [] { ClickButton("another step back", "StepBackBtn"); },
       [&] { return Unlocked() && SelectionPlace() == area; }},
      {"the step back over the click", [] { ClickButton("the step back over the click", "StepBackBtn"); },
       [] { return Unlocked() && !OnlyFrame()->Data()->Selection().IsPresent(); }},
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      FileOpen(path),
      {"the reopened events", {},
       [] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         const int32_t clicks = ItemsOf(*frame, TToolEventsID::MagicWandCreate);
         const int32_t moves = ItemsOf(*frame, TToolEventsID::SelectionMove);
         if (clicks != 1 || moves != 2)
           FailRoad("the reopened events", QStringLiteral("%1 wand and %2 move items").arg(clicks).arg(moves));
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 ? 0 : 3);
}

}  // namespace

TEST(MagicWandTool, AClickSelectsAPaintedAreaAndItsOutlineMovesInTheRealWindow) {
  const TRoot root;
  EXPECT_EXIT(RunWandRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
