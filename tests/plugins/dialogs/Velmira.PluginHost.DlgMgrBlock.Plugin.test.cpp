/*
 * Runs the tp_dialogs plug-in through the host and checks both ends of the dialog it builds. The
 * plug-in reports into FRun, which it reaches as a block, while the fake factory plays the user
 * from inside the form's OnShow and keeps the controls for inspection. StartWithDialogs comes
 * first, then the run selector, and the shared check last, as it reads what both sides left
 * behind. The same scenario runs on the test's thread and on a worker, and the form must be shown
 * on the calling thread.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"

#include "tests/plugins/PluginHostTestKit.h"
#include "tests/plugins/TestPlugin.DialogsScenario.h"
#include "tests/plugins/dialogs/DlgMgrFakeControls.h"
#include "tests/support/Velmira.FakeDialogs.h"

#include <string>
#include <thread>

namespace DlgMgrPluginTests {

using namespace DlgMgrFakes;

// The user's part while a form is shown: the second item of its menu, then a click on OK.
class TAnsweringFormFactory : public TFakeFormFactory {
public:
  std::shared_ptr<IPluginForm> CreateForm() override {
    std::shared_ptr<IPluginForm> made = TFakeFormFactory::CreateForm();
    if (made)
      Form->OnShow = [this] {
        ShownOn = std::this_thread::get_id();
        Menus.at(0)->Items.at(1).Handler();
        Buttons.at(2)->Click();
        // Clicked last, since this button carries the OK result and the menu pick and the other
        // click belong to the time the form is shown.
        Buttons.at(0)->Click();
      };
    return made;
  }

  // The user picks this file in the Open button's dialog.
  std::shared_ptr<IPluginOpenDialog> CreateOpenDialog() override {
    std::shared_ptr<IPluginOpenDialog> made = TFakeFormFactory::CreateOpenDialog();
    OpenDialogs.back()->Chosen = QStringLiteral("/home/user/Pictures/chosen.png");
    return made;
  }

  std::thread::id ShownOn;
};

// tp_dialogs through the host, with the dialog manager over controls without windows.
class PluginDlgMgrTestPlugin : public TPluginHostTest {
protected:
  void StartWithDialogs() {
    Start({std::make_shared<TPluginDlgMgrBlockFactory>(std::make_shared<TFakeDialogs>(), FStrings,
                                                       std::vector<std::shared_ptr<IPluginFormFactory>>{FForms})});
    // Added before the plug-ins are registered, so the block is in place whenever the plug-in asks
    // for it.
    Host().GetInterface()->Blocks().Add(TP_DIALOGS_SCENARIO_BLOCK, &FRun);
    Host().RegisterPlugins(CacheFile(), {{TestPlugin("tp_dialogs"), true}});
    ASSERT_NE(Registry().Get("tp.dialogs"), nullptr);
  }

  void ExpectTheDialogWasAnsweredAndFreed() {
    EXPECT_EQ(FRun.Checks, 31);
    EXPECT_EQ(FRun.EntriesSet, 461);
    EXPECT_EQ(FRun.Opens, 1);
    EXPECT_EQ(std::u16string(FRun.Opened), u"/home/user/Pictures/chosen.png");
    ASSERT_EQ(FForms->OpenDialogs.size(), 1u);
    EXPECT_EQ(FForms->OpenDialogs[0]->Types.size(), 2u);
    EXPECT_EQ(FForms->OpenDialogs[0]->Releases(), 1);
    // The second bound keeps the loop within TP_DIALOGS_MAX_CHECKS should the plug-in report a
    // larger count.
    for (int32_t i = 0; i < FRun.Checks && i < TP_DIALOGS_MAX_CHECKS; ++i)
      EXPECT_EQ(FRun.Passed[i], 1) << "check " << i;
    EXPECT_EQ(FRun.Shown, PLUGIN_TRUE);
    EXPECT_EQ(FRun.Clicks, 1);
    EXPECT_EQ(FRun.Picks, 2);
    ASSERT_TRUE(FForms->Form);
    EXPECT_EQ(FForms->Form->Title, QStringLiteral("Dialogs"));
    EXPECT_EQ(FForms->Form->Shown, 1);
    EXPECT_EQ(FForms->Form->Releases(), 1);
    ASSERT_EQ(FForms->Buttons.size(), 3u);
    EXPECT_EQ(FForms->Buttons[0]->ModalResult, TPluginModalResult::OK);
    EXPECT_EQ(FForms->Buttons[1]->ModalResult, TPluginModalResult::Cancel);
    for (const auto& button : FForms->Buttons)
      EXPECT_EQ(button->Releases(), 1);
    ASSERT_EQ(FForms->Menus.size(), 1u);
    EXPECT_EQ(FForms->Menus[0]->Releases(), 1);
    ASSERT_EQ(FForms->SpeedButtons.size(), 1u);
    // PNG data begins with the byte 0x89 and the letters PNG, so this shows that the glyph arrived
    // as an encoded picture.
    EXPECT_TRUE(FForms->SpeedButtons[0]->Glyph.startsWith("\x89PNG"));
    EXPECT_EQ(FForms->SpeedButtons[0]->Releases(), 1);
  }

  std::shared_ptr<TAnsweringFormFactory> FForms = std::make_shared<TAnsweringFormFactory>();
  TDialogsScenario FRun{};
};

}  // namespace DlgMgrPluginTests

using namespace DlgMgrPluginTests;

TEST_F(PluginDlgMgrTestPlugin, APluginBuildsShowsAndFreesADialogFromTheMainThread) {
  StartWithDialogs();
  Host().SendSelector("tp.dialogs", PLUGIN_SELECTOR_RUN);
  ExpectTheDialogWasAnsweredAndFreed();
  EXPECT_EQ(FForms->ShownOn, std::this_thread::get_id());
}

// As the command factory runs a plug-in: on a worker of its own.
TEST_F(PluginDlgMgrTestPlugin, APluginBuildsShowsAndFreesADialogFromAWorker) {
  StartWithDialogs();
  std::thread::id worker;
  // The join makes the worker's writes to FRun, ShownOn and worker visible before the checks read
  // them.
  std::thread([&] {
    worker = std::this_thread::get_id();
    Host().SendSelector("tp.dialogs", PLUGIN_SELECTOR_RUN);
  }).join();
  ExpectTheDialogWasAnsweredAndFreed();
  EXPECT_EQ(FForms->ShownOn, worker);
}
