// The move tool in the real window: a painted layer dragged 40 pixels shows at its new place
// on the screen while dragging and after, one undo step named "Move layer" in the History
// palette puts it back, a guide is dragged along its axis, and the saved and reopened document
// holds both recorded moves.

#include "commands/Velmira.Command.AddGuide.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/controls/OVT.FMX.HistoryView.h"

#include <QScreen>

namespace {

// False while no tool is active, so a step can use it as its condition without a null check of its
// own.
bool MoveToolActive(TToolName name) {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == name;
}

// Whether the screen shows a dark pixel within two pixels of the viewer's point.
bool DarkNear(QWidget& viewer, QPoint at) {
  // Reads the pixels from the screen and not from the widget, so a change that never reached the
  // display counts as missing. For the point (100, 60) the square covers x 98 to 102 and y 58 to
  // 62. The loops take the size of the shot itself, so an empty shot gives false.
  const QImage shot = viewer.screen()->grabWindow(viewer.winId(), at.x() - 2, at.y() - 2, 5, 5).toImage();
  for (int32_t y = 0; y < shot.height(); ++y)
    for (int32_t x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      // All three channels must be low: black and dark greys pass, while pure red (255, 0, 0) does
      // not.
      if (c.red() < 100 && c.green() < 100 && c.blue() < 100)
        return true;
    }
  return false;
}

int32_t ItemsWithKey(const TDocumentFrame& frame, int32_t key) {
  int32_t count = 0;
  // Counts over the whole recorded list, so the steps can demand exactly none during a drag and
  // exactly one after it.
  for (const auto& item : frame.Data()->Events().AllItems())
    count += GetEventsItemKey(*item) == key ? 1 : 0;
  return count;
}

TPoint LayerCorner(const TDocumentFrame& frame) {
  const TFloatRect& place = frame.Data()->Layer().Active()->Location();
  // The casts cut the fraction towards zero (12.7 gives 12), so positions are compared in whole
  // document pixels.
  return {int32_t(place.Left), int32_t(place.Top)};
}

void SendMove(QWidget& viewer, QPoint p) {
  // A move is not caused by a button, hence NoButton first, but the held buttons must name the
  // left one or the viewer would see a hover instead of a drag.
  QMouseEvent move(QEvent::MouseMove, p, viewer.mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&viewer, &move);
}

// Runs in the process that the death test starts and never returns to the test. The locals below
// are the steps' shared memory: an action or a condition writes them and later steps read them, so
// the order of the list matters.
[[noreturn]] void RunMoveToolRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/move.vmd");
  QPoint strokeAt, movedAt;
  TPoint corner, guideStart;
  int32_t layers = 0;
  // In viewport pixels. It is far more than the two pixels DarkNear reaches, so the squares around
  // strokeAt and movedAt cannot overlap.
  const int Drop = 40;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the Layers palette's new layer",
       [&] {
         // Taken before the click, so the condition asks for one layer more, whatever number a new
         // document starts with.
         layers = OnlyFrame()->Data()->Layer().Count();
         ClickButton("the Layers palette's new layer", "NewLayerBtn");
       },
       [&] { return Unlocked() && OnlyFrame()->Data()->Layer().Count() == layers + 1; }},
      {"the brush stroke on the new layer",
       [&] {
         ClickButton("the brush tool's button", "BrushToolBtn");
         UseTheDefaultBrushSettings();
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         const QPoint a(viewer.width() / 4, viewer.height() / 3), b(viewer.width() * 3 / 4, viewer.height() / 3);
         // The middle of the stroke that runs from a to b at the same height; movedAt lies
         // straight below it.
         strokeAt = QPoint(viewer.width() / 2, viewer.height() / 3);
         movedAt = strokeAt + QPoint(0, Drop);
         DragAcross(viewer, a, b, 20);
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         // The check that movedAt is still light is the baseline: without it, darkness found there
         // after the drag would prove nothing.
         return Unlocked() && !frame->Data()->History().Entries(frame->Data()->History().EntryIndex())->Caption().isEmpty() &&
                DarkNear(frame->DocumentViewer(), strokeAt) && !DarkNear(frame->DocumentViewer(), movedAt);
       }},
      {"the move tool's button", [] { ClickButton("the move tool's button", "MoveToolBtn"); },
       [] { return MoveToolActive(TToolName::Move); }},
      {"the press and the drag",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         // The corner before any move; the release, the step back and the guide's drag are all
         // measured against it.
         corner = LayerCorner(*frame);
         QWidget& viewer = frame->DocumentViewer();
         // The events are posted, so this action returns before the press is handled. No release
         // is sent here: the button stays down and the condition sees the layer in the middle of
         // its drag.
         QTimer::singleShot(0, &viewer, [&viewer, &strokeAt, Drop] {
           QTest::mousePress(&viewer, Qt::LeftButton, {}, strokeAt);
           // Ten moves of 4 pixels: the first is at 4, the last at 40, which is movedAt.
           for (int i = 1; i <= 10; ++i)
             SendMove(viewer, strokeAt + QPoint(0, Drop * i / 10));
         });
       },
       // Mid-drag: the stroke shows at its new place and no longer at the old one.
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         QWidget& viewer = frame->DocumentViewer();
         // The layer's location already follows the pointer, while the recorded list has no layer
         // move yet; the item is expected only after the release.
         return LayerCorner(*frame).Y > corner.Y && DarkNear(viewer, movedAt) && !DarkNear(viewer, strokeAt) &&
                ItemsWithKey(*frame, ToolEventsKey(TToolEventsID::MoveLayer)) == 0;
       }},
      {"the release",
       [&] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         QTimer::singleShot(0, &viewer, [&viewer, &movedAt] { QTest::mouseRelease(&viewer, Qt::LeftButton, {}, movedAt); });
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         // Both ends are converted and then subtracted, so the viewer's offset cancels and the
         // zoom is taken into account: at 50 % the 40 viewport pixels are 80 document pixels. The
         // drag was straight down, so X must not change.
         const TPoint expected = frame->Convert({movedAt.x(), movedAt.y()}, TDocumentConvertOption::ViewportToDocument);
         const TPoint pressed = frame->Convert({strokeAt.x(), strokeAt.y()}, TDocumentConvertOption::ViewportToDocument);
         return Unlocked() && ItemsWithKey(*frame, ToolEventsKey(TToolEventsID::MoveLayer)) == 1 &&
                LayerCorner(*frame).Y - corner.Y == expected.Y - pressed.Y && LayerCorner(*frame).X == corner.X &&
                DarkNear(frame->DocumentViewer(), movedAt) && !DarkNear(frame->DocumentViewer(), strokeAt);
       }},
      {"the History palette's tab", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] {
         auto* view = MainWindow()->findChild<TOVTHistoryView*>();
         // The next step clicks this button, so it must be there, visible and enabled before the
         // road goes on.
         QAbstractButton* button = PaletteButton("StepBackBtn");
         return view && !view->findItems(QStringLiteral("Move layer"), Qt::MatchExactly).isEmpty() && button &&
                button->isVisible() && button->isEnabled() && Unlocked();
       }},
      {"the History palette's step back", [] { ClickButton("the History palette's step back", "StepBackBtn"); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         // The undo must restore the layer's location and also the picture on the screen.
         return Unlocked() && LayerCorner(*frame) == corner && DarkNear(frame->DocumentViewer(), strokeAt) &&
                !DarkNear(frame->DocumentViewer(), movedAt);
       }},
      {"a guide added",
       [&] {
         // A fifth of the viewer's width, turned into a document position; for a vertical guide
         // just its X counts.
         guideStart = OnlyFrame()->Convert({OnlyFrame()->DocumentViewer().width() / 5, 0},
                                           TDocumentConvertOption::ViewportToDocument);
         Service<ICommandFactory>()->Execute(
             CommandNameToString(TCommandName::AddGuide),
             std::make_shared<TAddGuideCommandParameter>(TZTKGuideOrientation::Vertical, guideStart.X));
       },
       [] { return Unlocked() && OnlyFrame()->Data()->Grid().GuidesCount() == 1; }},
      {"the guide dragged",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         const int32_t position = frame->Data()->Grid().GetGuide(0).Position;
         // The position is passed for both coordinates because just the converted X is used; the
         // press takes its height from the viewer's middle.
         const TPoint on = frame->Convert({position, position}, TDocumentConvertOption::DocumentToViewport);
         QWidget& viewer = frame->DocumentViewer();
         // The drag goes 30 right and also 25 down, so it is not already parallel to the axis the
         // guide moves on.
         const QPoint a(on.X, viewer.height() / 2), b(on.X + 30, viewer.height() / 2 + 25);
         QTimer::singleShot(0, &viewer, [&viewer, a, b] {
           QTest::mousePress(&viewer, Qt::LeftButton, {}, a);
           for (int i = 1; i <= 5; ++i)
             SendMove(viewer, a + (b - a) * i / 5);
           QTest::mouseRelease(&viewer, Qt::LeftButton, {}, b);
         });
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         // The unchanged corner shows that the press took hold of the guide and not of the layer
         // under it.
         return Unlocked() && ItemsWithKey(*frame, ToolEventsKey(TToolEventsID::MoveGuide)) == 1 &&
                frame->Data()->Grid().GetGuide(0).Position > guideStart.X && LayerCorner(*frame) == corner;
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
         // The keys are plain numbers here, unlike in the earlier steps: if the value behind a
         // tool's key changed, those steps would still pass and this one would fail. The layer's
         // move counts although it was stepped back.
         const int32_t layerMoves = ItemsWithKey(*frame, 2000), guideMoves = ItemsWithKey(*frame, 2001);
         if (layerMoves != 1 || guideMoves != 1)
           FailRoad("the reopened events", QStringLiteral("%1 layer moves, %2 guide drags").arg(layerMoves).arg(guideMoves));
         return true;
       }},
      FileExit(),
  };
  // The line on stderr is what the test matches, so its wording and the last step's name belong to
  // the test. _Exit ends the process without running destructors; every code but 0 becomes 3.
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 ? 0 : 3);
}

}  // namespace

// A painted layer and a guide dragged with the move tool in the real window: the layer on the
// screen while dragging and after, one undo step, and both recorded moves in the saved file.
TEST(MoveTool, ALayerAndAGuideDraggedInTheRealWindow) {
  const TRoot root;
  EXPECT_EXIT(RunMoveToolRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
