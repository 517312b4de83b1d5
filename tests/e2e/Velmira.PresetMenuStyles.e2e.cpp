// A preset box's view style lasts: "Thumbnail" from the Tools palette's gradient box menu shows
// the drop-down's list as thumbnails; after a restart the drop-down opens in thumbnails again.

#include "tests/e2e/Velmira.E2E.PresetMenus.h"

#include "core/contracts/Velmira.Interfaces.PresetManagerSelector.h"

namespace PresetMenuStylesRoad {

[[noreturn]] void RunStylesRoad(const TRoot& root, bool choose) {
  root.Apply();
  bool thumbnails = false;
  std::vector<TRoadStep> steps{
      {"the main window is ready", {}, [] { return MainWindowReady() && PresetMenusKit::ToolsPaletteBox("GradientBox"); },
       {}, 3000, 120000}};
  if (choose) {
    steps.push_back(PresetMenusKit::OpenMenuOf("GradientBox"));
    steps.push_back(PresetMenusKit::PickEntry("MenuGradientIconStyle", [] {
      return Service<IPresetManagerSelectorHelper>()->GetStyle(TPresetManagerSelector::Gradient) ==
             int32_t(TOVTPresetViewStyle::Icons);
    }));
  }
  steps.push_back(PresetMenusKit::OpenDropDownOf("GradientBox"));
  steps.push_back({"the drop-down's list style", {},
                   [&] {
                     TOVTPresetComboBox* box = PresetMenusKit::ToolsPaletteBox("GradientBox");
                     thumbnails = box->Style() == TOVTPresetViewStyle::Icons &&
                                  box->PresetView()->Style() == TOVTPresetViewStyle::Icons;
                     box->DropDown(TOVTPlacement::Bottom);
                     return !box->DropDownOpen();
                   }});
  steps.push_back(FileExit());
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s thumbnails %d\n", code, at, int(thumbnails));
  std::_Exit(code == 0 && thumbnails ? 0 : 3);
}

} // namespace PresetMenuStylesRoad

TEST(PresetMenuStylesRoad, AStyleChosenInABoxsMenuOpensItsDropDownAfterARestart) {
  // Each death case runs in a process of its own: both starts share the folder by its name.
  const TSharedRoot shared("VELMIRA_E2E_PRESET_MENU_STYLES_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(PresetMenuStylesRoad::RunStylesRoad(root, true), ::testing::ExitedWithCode(0),
              "code 0 step Exit thumbnails 1");
  EXPECT_EXIT(PresetMenuStylesRoad::RunStylesRoad(root, false), ::testing::ExitedWithCode(0),
              "code 0 step Exit thumbnails 1");
}
