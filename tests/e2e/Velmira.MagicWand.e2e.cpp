// Moving a selection's outline in the real window: a rectangle dragged with the selection
// tool, then a drag inside it moves the outline and Shift+Right nudges it by ten pixels; each
// move is one step named "Move selection" in the History palette, stepping back restores each
// place in turn, and the saved and reopened document holds the recorded moves.

#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "engine/base/ZTK.Rounding.h"
#include "tests/e2e/Velmira.E2E.Kit.h"

namespace {

TRect SelectionPlace() { return RoundRect(OnlyFrame()->Data()->Selection().Location()); }

// A left-button drag from a to b on the viewer, posted so that the road keeps running.
void PostDrag(QPoint a, QPoint b) {
  QWidget& viewer = OnlyFrame()->DocumentViewer();
  QTimer::singleShot(0, &viewer, [&viewer, a, b] {
    QTest::mousePress(&viewer, Qt::LeftButton, {}, a);
    for (int i = 1; i <= 10; ++i) {
      const QPoint p = a + (b - a) * i / 10;
      QMouseEvent move(QEvent::MouseMove, p, viewer.mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
      QCoreApplication::sendEvent(&viewer, &move);
    }
    QTest::mouseRelease(&viewer, Qt::LeftButton, {}, b);
  });
}

[[noreturn]] void RunOutlineRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/outline.vmd");
  QPoint a, b;
  TRect made, dragged;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the selection tool's button", [] { ClickButton("the selection tool's button", "SelectionToolBtn"); },
       [] {
         const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
         return active && active->Name() == TToolName::Selection;
       }},
      {"a dragged rectangle",
       [&] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         a = QPoint(viewer.width() / 3, viewer.height() / 3);
         b = QPoint(viewer.width() * 2 / 3, viewer.height() * 2 / 3);
         PostDrag(a, b);
       },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!Unlocked() || !frame->Data()->Selection().IsPresent() || ItemsOf(*frame, TToolEventsID::SelectionCreate) != 1)
           return false;
         made = SelectionPlace();
         return true;
       }},
      {"a drag inside the selection", [&] { PostDrag((a + b) / 2, (a + b) / 2 + QPoint(30, 20)); },
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         if (!Unlocked() || ItemsOf(*frame, TToolEventsID::SelectionMove) != 1)
           return false;
         dragged = SelectionPlace();
         if (dragged.Width() != made.Width() || dragged.Height() != made.Height() || dragged.Left <= made.Left ||
             dragged.Top <= made.Top)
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
      {"the History palette's tab", [] { Service<IPalettes>()->SetVisible(QStringLiteral("history"), true); },
       [] {
         QAbstractButton* button = PaletteButton("StepBackBtn");
         return HistoryEntries(QStringLiteral("Move selection")) == 2 && button && button->isVisible() &&
                button->isEnabled() && Unlocked();
       }},
      {"one step back", [] { ClickButton("one step back", "StepBackBtn"); },
       [&] { return Unlocked() && SelectionPlace() == dragged; }},
      {"another step back", [] { ClickButton("another step back", "StepBackBtn"); },
       [&] { return Unlocked() && SelectionPlace() == made; }},
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      FileOpen(path),
      {"the reopened events", {},
       [] {
         TDocumentFrame* frame = OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         if (ItemsOf(*frame, TToolEventsID::SelectionMove) != 2)
           FailRoad("the reopened events",
                    QStringLiteral("%1 move items").arg(ItemsOf(*frame, TToolEventsID::SelectionMove)));
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 ? 0 : 3);
}

}  // namespace

TEST(SelectionOutline, ADragAndANudgeMoveTheOutlineInTheRealWindow) {
  const TRoot root;
  EXPECT_EXIT(RunOutlineRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
