// Selected pixels moved with the move tool in the real window: a rectangle selected across a
// painted stroke is dragged down; while dragging and after, the lifted part of the stroke and
// the outline show at their new place on the screen and in the back buffer, and the area they
// left shows the background colour; the layers palette lists no extra layer after the release,
// one step back named "Move layer" in the History palette puts pixels and selection back, and
// the saved and reopened document holds the recorded move (item 2002).

#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "engine/base/ZTK.Rounding.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/controls/OVT.FMX.LayerView.h"
#include "ui/palettes/LayersFrameUnit.h"

namespace {

bool ToolActive(TToolName name) {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == name;
}

void SendMove(QWidget& viewer, QPoint p) {
  QMouseEvent move(QEvent::MouseMove, p, viewer.mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&viewer, &move);
}

// Dark at the viewer's point in the back buffer and on the screen alike; light in both
// otherwise. The answer is false while the two disagree.
bool ShowsDark(QPoint at, bool dark) {
  TDocumentFrame& frame = *OnlyFrame();
  return DarkInBuffer(frame, at.x(), at.y()) == dark && DarkOnScreen(frame.DocumentViewer(), at.x(), at.y()) == dark;
}

TRect SelectionPlace() { return RoundRect(OnlyFrame()->Data()->Selection().Location()); }

// Whether the layers palette lists the layer of the ID.
bool Listed(int32_t layerID) {
  TLayersFrame* layers = TLayersFrame::Instance();
  return layers && layers->LayerView->GetItem({OnlyFrame()->ID(), layerID}) != nullptr;
}

[[noreturn]] void RunMoveSelectedPixelsRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/move-pixels.vmd");
  const int Drop = 60;
  QPoint pressAt, movedAt, keptAt;
  TRect selected;
  int32_t layers = 0, sourceID = -1, floatingID = -1;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the Layers palette's new layer",
       [&] {
         layers = OnlyFrame()->Data()->Layer().Count();
         ClickButton("the Layers palette's new layer", "NewLayerBtn");
       },
       [&] { return Unlocked() && OnlyFrame()->Data()->Layer().Count() == layers + 1; }},
      {"the brush stroke on the new layer",
       [&] {
         layers = OnlyFrame()->Data()->Layer().Count();
         sourceID = OnlyFrame()->Data()->Layer().Active()->ID();
         ClickButton("the brush tool's button", "BrushToolBtn");
         UseTheDefaultBrushSettings();
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         const QPoint a(viewer.width() / 4, viewer.height() / 3), b(viewer.width() * 3 / 4, viewer.height() / 3);
         pressAt = QPoint(viewer.width() / 2, viewer.height() / 3);
         movedAt = pressAt + QPoint(0, Drop);
         keptAt = QPoint(viewer.width() / 4 + 20, viewer.height() / 3);
         DragAcross(viewer, a, b, 20);
       },
       [&] { return Unlocked() && ShowsDark(pressAt, true) && ShowsDark(keptAt, true) && ShowsDark(movedAt, false); }},
      {"the selection tool's rectangle",
       [&] {
         ClickButton("the selection tool's button", "SelectionToolBtn");
         DragAcross(OnlyFrame()->DocumentViewer(), pressAt - QPoint(40, 20), pressAt + QPoint(40, 20), 10);
       },
       [&] {
         if (!Unlocked() || !ToolActive(TToolName::Selection) || !OnlyFrame()->Data()->Selection().IsPresent())
           return false;
         selected = SelectionPlace();
         return true;
       }},
      {"the move tool's button", [] { ClickButton("the move tool's button", "MoveToolBtn"); },
       [] { return ToolActive(TToolName::Move); }},
      {"the press in the selection and the drag",
       [&] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         QTimer::singleShot(0, &viewer, [&viewer, &pressAt, Drop] {
           QTest::mousePress(&viewer, Qt::LeftButton, {}, pressAt);
           for (int i = 1; i <= 10; ++i)
             SendMove(viewer, pressAt + QPoint(0, Drop * i / 10));
         });
       },
       // Mid-drag: the lifted pixels show at their new place, the area they left is light and
       // the rest of the stroke stays.
       [&] {
         const TDocumentData& data = *OnlyFrame()->Data();
         if (data.Layer().Count() != layers + 1 || SelectionPlace().Top <= selected.Top)
           return false;
         floatingID = data.Layer().Active()->ID();
         return ShowsDark(movedAt, true) && ShowsDark(pressAt, false) && ShowsDark(keptAt, true) &&
                ItemsOf(*OnlyFrame(), TToolEventsID::MoveSelection) == 0;
       }},
      {"the release",
       [&] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         QTimer::singleShot(0, &viewer, [&viewer, &movedAt] { QTest::mouseRelease(&viewer, Qt::LeftButton, {}, movedAt); });
       },
       [&] {
         TDocumentFrame& frame = *OnlyFrame();
         const TPoint from = frame.Convert({pressAt.x(), pressAt.y()}, TDocumentConvertOption::ViewportToDocument);
         const TPoint to = frame.Convert({movedAt.x(), movedAt.y()}, TDocumentConvertOption::ViewportToDocument);
         const TRect now = SelectionPlace();
         return Unlocked() && ItemsOf(frame, TToolEventsID::MoveSelection) == 1 &&
                frame.Data()->Layer().Count() == layers && frame.Data()->Layer().Active()->ID() == sourceID &&
                now.Top - selected.Top == to.Y - from.Y && now.Left == selected.Left && Listed(sourceID) &&
                !Listed(floatingID) && ShowsDark(movedAt, true) && ShowsDark(pressAt, false) && ShowsDark(keptAt, true);
       }},
      {"the History palette's tab", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] {
         QAbstractButton* button = PaletteButton("StepBackBtn");
         return HistoryEntries(QStringLiteral("Move layer")) == 1 && button && button->isVisible() &&
                button->isEnabled() && Unlocked();
       }},
      {"the History palette's step back", [] { ClickButton("the History palette's step back", "StepBackBtn"); },
       [&] {
         return Unlocked() && SelectionPlace() == selected && OnlyFrame()->Data()->Layer().Count() == layers &&
                ShowsDark(pressAt, true) && ShowsDark(movedAt, false);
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
         const int32_t moves = ItemsOf(*frame, TToolEventsID::MoveSelection);
         if (moves != 1)
           FailRoad("the reopened events", QStringLiteral("%1 moves of selected pixels").arg(moves));
         return true;
       }},
      FileExit(),
  };
  WalkRoadToExit(steps);
}

}  // namespace

// A rectangle of a painted stroke lifted and dragged with the move tool in the real window: the
// pixels and the outline on the screen and in the back buffer, no stray layer, one undo step,
// and the recorded move in the saved file.
TEST(MoveSelectedPixels, ASelectedRectangleDraggedInTheRealWindow) {
  const TRoot root;
  EXPECT_EXIT(RunMoveSelectedPixelsRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
