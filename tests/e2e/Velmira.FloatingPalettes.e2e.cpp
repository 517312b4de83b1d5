// Floating palettes in the real window: Window > Info opens the palette, which never had a
// place, in a floating window above the main window; its title bar drags the whole window and,
// dropped on the document area's left edge, docks it there under a highlight; the Layers group
// floated from its menu and dragged away from every target stays floating; and the arrangement
// is there again after a restart.

#include "tests/e2e/Velmira.E2E.DockingKit.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingDragDrop.h"
#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/docking/kit/FireDockingTitleBar.h"
#include "ui/docking/kit/FireDockingWindow.h"

#include <QMouseEvent>

namespace FloatingPalettesRoad {

// Null in two cases: the palette has no panel, or its panel sits in no floating window, as when it
// is docked.
TFireDockWindow* WindowOf(const char* id) {
  TFireDockControlPanel* panel = PaletteDockPanel(id);
  return panel != nullptr ? dynamic_cast<TFireDockWindow*>(panel->TopDockWindow()) : nullptr;
}

bool Floating(const char* id) {
  TFireDockWindow* window = WindowOf(id);
  return window != nullptr && window->IsVisible();
}

// A floating panel has a top dock window, so a null one is what tells docked from floating here.
bool Docked(const char* id) {
  TFireDockControlPanel* panel = PaletteDockPanel(id);
  return panel != nullptr && !panel->IsClosed() && panel->TopDockWindow() == nullptr && panel->isVisible();
}

// Global is in screen coordinates and the local point is derived from it, so the two agree. A move
// names no button of its own and reports the held one in buttons; a release passes none there, as
// the left button is already up.
void Send(QWidget* to, QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
  const QPointF local = to->mapFromGlobal(QPointF(global));
  QMouseEvent event(type, local, QPointF(global), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                    Qt::NoModifier);
  // sendEvent delivers synchronously, so the handler has finished on return and the event can live
  // on the stack.
  QCoreApplication::sendEvent(to, &event);
}

// Presses the floating window's own title bar and moves the pointer in steps to target (screen);
// the move loop then holds the window.
void PressAndMove(const char* id, QPoint target) {
  // Call this only while the palette floats, because the window is used without a null test.
  TFireDockWindow* window = WindowOf(id);
  TFireDockTitleBar* bar = window->TitleBar();
  const QPoint start = bar->mapToGlobal(QPoint(30, bar->height() / 2));
  Send(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
  // Only the press goes to the title bar; the moves go to the window's form, as does the event in
  // Release.
  QWidget* form = window->GetForm();
  // Eight even steps, the last exactly on target: for a distance of 100 the first offset is 13
  // (12.5 rounded) and the eighth is 100.
  for (int i = 1; i <= 8; ++i)
    Send(form, QEvent::MouseMove, start + (target - start) * i / 8, Qt::LeftButton);
}

void Release(const char* id, QPoint at) {
  // Looked up anew, so the release does nothing if the palette no longer floats.
  if (TFireDockWindow* window = WindowOf(id))
    Send(window->GetForm(), QEvent::MouseButtonRelease, at, Qt::NoButton);
}

QPoint DocumentLeftEdge() {
  TFireDockPanelManager* manager = PaletteDockArea();
  // Read from the current layout at each call. A central panel whose left is 200 gives x = 206,
  // just inside the edge and halfway down.
  const QRect central = manager->LayoutEngine()->GetCentralPanel()->ScreenRect();
  return {central.left() + 6, central.center().y()};
}

[[noreturn]] void RunArrangeRoad(const TRoot& root) {
  root.Apply();
  // Shared by the steps: the drag step sets it and the release step must use the same point, or
  // the drop would land elsewhere than the highlight showed.
  QPoint drop;
  bool highlighted = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"Window > Info opens it floating above the main window", [] { Click("MenuWindowPaletteinfo"); },
       [] {
         TFireDockWindow* window = WindowOf("info");
         // Floating goes first because it is false for a null window, which the tests after it
         // dereference.
         return Floating("info") && window->GetForm()->parentWidget() == MainWindow() &&
                window->GetForm()->windowFlags().testFlag(Qt::Tool) && window->VisibleTitleBar() != nullptr;
       }},
      {"its title bar drags the window onto the document area's left edge",
       [&] {
         // Posted, so the step's action returns before the drag begins; drop is computed when the
         // timer fires.
         QTimer::singleShot(0, [&] {
           drop = DocumentLeftEdge();
           PressAndMove("info", drop);
         });
       },
       [&] {
         TFireDockDragDropObject* drag = PaletteDockArea()->DragDrop();
         if (!drag->IsMoving() || drag->TargetPanel() == nullptr || drag->Highlight() == nullptr ||
             !drag->Highlight()->isVisible())
           return false;
         // The check can run more than once, so the flag limits the screenshot to the first time
         // the highlight is seen.
         if (!highlighted) {
           highlighted = true;
           KeepArtefactScreenshot(MainWindow(), "floating-drag-highlight");
         }
         return drag->TargetPanel() == PaletteDockArea()->LayoutEngine()->GetCentralPanel() &&
                drag->TargetArea() == TFireDockPanelArea::LeftDockPanelArea &&
                drag->Highlight()->parentWidget() == MainWindow();
       }},
      {"the release docks it there", [&] { QTimer::singleShot(0, [&] { Release("info", drop); }); },
       [] {
         // Being docked is not enough: the drag must also have ended and the panel must be in the
         // left area.
         return Docked("info") && !PaletteDockArea()->DragDrop()->IsDragStart() &&
                PaletteDockArea()->GetDockPanelArea(PaletteDockPanel("info")) == TFireDockPanelArea::LeftDockPanelArea;
       }},
      {"the Layers group floats from its menu",
       [] { QTimer::singleShot(0, [] { PaletteDockPanel("layers")->FloatAction()->trigger(); }); },
       [] { return Floating("layers") && WindowOf("layers") == WindowOf("history"); }},
      {"dragged away from every target it stays floating",
       [&] {
         // Press, moves and release run in one posted call, so unlike the first drag no check sees
         // this one halfway.
         QTimer::singleShot(0, [&] {
           const QRect main = MainWindow()->frameGeometry();
           drop = main.center() + QPoint(0, 40);
           PressAndMove("layers", drop);
           Release("layers", drop);
         });
       },
       [] { return Floating("layers") && !PaletteDockArea()->DragDrop()->IsDragStart(); }},
      FileExit(),
  };
  WalkRoadToExit(steps);
}

[[noreturn]] void RunRestoredRoad(const TRoot& root) {
  root.Apply();
  bool ok = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the arrangement is back",
       {},
       [&] {
         // Moves nothing itself: it only compares the arrangement after the restart with the one
         // the first road left.
         ok = Floating("layers") && WindowOf("layers") == WindowOf("history") && Docked("info") &&
              PaletteDockArea()->GetDockPanelArea(PaletteDockPanel("info")) == TFireDockPanelArea::LeftDockPanelArea;
         return ok;
       }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "restored", ok);
}

} // namespace FloatingPalettesRoad

TEST(FloatingPalettes, APaletteFloatsDocksByItsTitleBarAndTheArrangementSurvivesARestart) {
  const TSharedRoot shared("VELMIRA_E2E_FLOATING_PALETTES_ROOT");
  const TRoot root = shared.Root();
  // The order matters: both roads run in child processes on the same root, and the second reads
  // the arrangement that the first leaves there.
  EXPECT_EXIT(FloatingPalettesRoad::RunArrangeRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
  EXPECT_EXIT(FloatingPalettesRoad::RunRestoredRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit restored 1");
}
