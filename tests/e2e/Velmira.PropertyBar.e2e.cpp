// The property bar in the real window: it shows the active tool's option frame and icon, follows
// a tool chosen in the tools palette, and opens its reset menu from the icon.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/OptionsFrameUnit.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <QAction>
#include <QApplication>

namespace {

TOptionsFrame* PropertyBar() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* bar = window->findChild<TOptionsFrame*>())
      return bar;
  return nullptr;
}

// The bar shows the frame of that class, visibly, behind the tool's icon.
bool BarShows(const char* frameClass, int imageIndex) {
  TOptionsFrame* bar = PropertyBar();
  TToolOptionsFrame* frame = bar ? bar->AttachedFrame() : nullptr;
  return frame && frame->isVisible() && frame->objectName() == QString::fromLatin1(frameClass) &&
         !frame->isWindow() && bar->ToolImage()->property("imageIndex").toInt() == imageIndex;
}

// Left button on the bar's icon, from the event loop.
void ClickToolIcon(const char* step) {
  TOptionsFrame* bar = PropertyBar();
  if (!bar || !bar->ToolImage()->isVisible())
    FailRoad(step, QStringLiteral("the property bar's icon is not on screen"));
  QTimer::singleShot(0, bar, [bar] { QTest::mouseClick(bar->ToolImage(), Qt::LeftButton); });
}

// The main window; the bar with the brush tool's frame; the eraser from the tools palette and
// the bar with its frame; the reset menu from the icon, with "Reset Tool" as the eraser allows;
// the brush again; Exit.
[[noreturn]] void RunPropertyBarRoad(const TRoot& root) {
  root.Apply();
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the bar shows the brush tool's options", {}, [] { return BarShows("TBrushToolOptionsFrame", 0); }},
      {"the eraser tool's button", [] { ClickButton("the eraser tool's button", "EraserToolBtn"); },
       [] { return BarShows("TEraserToolOptionsFrame", 10); }},
      {"a left click on the tool's icon", [] { ClickToolIcon("a left click on the tool's icon"); },
       [] {
         TOptionsFrame* bar = PropertyBar();
         if (!bar->ResetPopupMenu()->isVisible())
           return false;
         const bool resettable = ToolFacet<IToolReset>(Service<ITools>()->GetActive()) != nullptr;
         if (bar->MenuResetTool()->isEnabled() != resettable || !bar->MenuResetAllTools()->isEnabled())
           FailRoad("a left click on the tool's icon", QStringLiteral("the reset items are enabled wrongly"));
         bar->ResetPopupMenu()->close();
         return true;
       }},
      {"the brush tool's button", [] { ClickButton("the brush tool's button", "BrushToolBtn"); },
       [] { return BarShows("TBrushToolOptionsFrame", 0) && !PropertyBar()->ResetPopupMenu()->isVisible(); }},
      FileExit(),
  };
  WalkRoadToExit(steps);
}

} // namespace

TEST(PropertyBar, ShowsTheActiveToolsOptionsAndItsResetMenu) {
  const TSharedRoot shared("VELMIRA_E2E_PROPERTY_BAR_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunPropertyBarRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
