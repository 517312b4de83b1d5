// Auto-hidden palettes in the real window: the Layers group pinned from its menu leaves the
// right side for a strip of tabs at the window's right edge; pressing the Layers tab slides the
// palette out over the document (a screenshot is kept half-way, the kit's clock held there); a
// click on the canvas takes the focus and slides it back; and after a restart the group is on
// its strip again and slides out as before.

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "engine/base/ZTK.Rounding.h"
#include "tests/e2e/Velmira.E2E.DockingKit.h"
#include "ui/controls/OVT.FMX.TabControl.h"
#include "ui/docking/kit/FireDockingAutoHideWindow.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingMainFormLayout.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/docking/kit/FireGraphics.h"

#include <QMouseEvent>
#include <QTabBar>

namespace AutoHidePalettesRoad {

TFireDockAutoHideWindow* RightStrip() {
  TFireDockPanelManager* manager = PaletteDockArea();
  return manager != nullptr ? manager->LayoutEngine()->GetAutoHideWindow(TFireDockPanelArea::RightDockPanelArea)
                            : nullptr;
}

TFireDockAutoHideLayoutPanel* Slider() {
  TFireDockAutoHideWindow* strip = RightStrip();
  return strip != nullptr ? strip->GetAutoHidePanel() : nullptr;
}

// The group on its strip at the window's right edge, one tab for each of its palettes.
bool OnTheRightStrip() {
  TFireDockAutoHideWindow* strip = RightStrip();
  TFireDockControlPanel* layers = PaletteDockPanel("layers");
  if (strip == nullptr || layers == nullptr || !layers->IsAutoHide() || !strip->Strip()->isVisible())
    return false;
  const QWidget* site = PaletteDockArea()->DockLayout();
  const QRect onScreen(strip->Strip()->mapTo(site, QPoint(0, 0)), strip->Strip()->size());
  return onScreen.right() == site->width() - 1 && onScreen.width() == 50 && strip->TabBar()->GetPanelCount() == 2 &&
         strip->TabBar()->IndexOfPanel(layers) >= 0 && PaletteDockPanel("history")->IsAutoHide() &&
         PaletteDockArea()->LayoutEngine()->GetRootPanel()->GetGeometry().right() <= onScreen.left();
}

bool SlidOut() {
  TFireDockAutoHideLayoutPanel* slider = Slider();
  return slider != nullptr && slider->ActivePanel() == PaletteDockPanel("layers") && !slider->HasAnimatoin() &&
         slider->isVisible() && PaletteDockPanel("layers")->isVisible() &&
         RoundToInt32(slider->GetGeometry().right()) == RoundToInt32(RightStrip()->BarRect().left());
}

bool SlidBack() {
  TFireDockAutoHideLayoutPanel* slider = Slider();
  return slider != nullptr && slider->ActivePanel() == nullptr && !slider->isVisible() && OnTheRightStrip();
}

// The pointer comes over the Layers tab of the strip, then presses and releases it there. The
// side strip's tabs stand on end; the bar passes the pointer on to them.
void PressLayersTab() {
  TFireDockTabBar* bar = RightStrip()->TabBar();
  QTabBar* tabs = bar->TabControl()->tabBar();
  const int index = bar->IndexOfPanel(PaletteDockPanel("layers"));
  const QPointF local = bar->TabControlTransform().map(QPointF(tabs->tabRect(index).center() + tabs->pos()));
  const QPointF global = bar->mapToGlobal(local);
  QMouseEvent hover(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &hover);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &release);
}

bool ActiveTool(TToolName name) {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == name;
}

// A click on the middle of the canvas with the hand tool, which changes nothing of the document.
void ClickCanvas() {
  QWidget& viewer = OnlyFrame()->DocumentViewer();
  QTest::mouseClick(&viewer, Qt::LeftButton, {}, viewer.rect().center());
}

[[noreturn]] void RunPinRoad(const TRoot& root) {
  root.Apply();
  const QDateTime frozen = QDateTime::currentDateTime();
  bool halfWay = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the hand tool's button", [] { ClickButton("the hand tool's button", "HandToolBtn"); },
       [] { return ActiveTool(TToolName::Hand); }},
      {"the Layers group pins from its menu to the right edge",
       [] { QTimer::singleShot(0, [] { PaletteDockPanel("layers")->AutoHideAction()->trigger(); }); }, OnTheRightStrip},
      {"pressing the Layers tab slides it out",
       [&] {
         QTimer::singleShot(0, [&] {
           SetFireClock([frozen] { return frozen; });
           PressLayersTab();
         });
       },
       [&] {
         TFireDockAutoHideLayoutPanel* slider = Slider();
         if (slider == nullptr || slider->ActivePanel() != PaletteDockPanel("layers") || !slider->HasAnimatoin())
           return false;
         // Half the way in: half its width still lies under the strip.
         SetFireClock([frozen] { return frozen.addMSecs(50); });
         slider->AnimationStep();
         const TFireDockAutoHideLayoutPanel::TAnimation* slide = slider->Animation();
         halfWay = slide != nullptr &&
                   std::abs(slider->GetGeometry().left() - (slide->Rect.left() + slide->Rect.width() / 2)) < 1;
         KeepArtefactScreenshot(MainWindow(), "autohide-half-way");
         SetFireClock({});
         return halfWay;
       }},
      {"it lands beside the strip with the focus", {}, [] {
         return SlidOut() && (PaletteDockPanel("layers")->hasFocus() || PaletteDockPanel("layers")->isAncestorOf(QApplication::focusWidget()));
       }},
      {"a click on the canvas slides it back", [] { QTimer::singleShot(0, [] { ClickCanvas(); }); }, SlidBack,
       [] { QTimer::singleShot(0, [] { ClickCanvas(); }); }},
      {"the document stays unchanged", {}, [] { return !OnlyFrame()->Data()->Modified(); }},
      FileExit(),
  };
  WalkRoadToExit(steps);
}

[[noreturn]] void RunRestoredRoad(const TRoot& root) {
  root.Apply();
  bool ok = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the group is on its strip again", {}, OnTheRightStrip},
      {"pressing the Layers tab slides it out", [] { QTimer::singleShot(0, [] { PressLayersTab(); }); },
       [&] {
         ok = SlidOut();
         return ok;
       }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "restored", ok);
}

} // namespace AutoHidePalettesRoad

TEST(AutoHidePalettes, APinnedGroupSlidesOutFromItsStripBackOnACanvasClickAndSurvivesARestart) {
  const TSharedRoot shared("VELMIRA_E2E_AUTOHIDE_PALETTES_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(AutoHidePalettesRoad::RunPinRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
  EXPECT_EXIT(AutoHidePalettesRoad::RunRestoredRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit restored 1");
}
