/*
 * Checks the block through which a plugin adds its own page to the preferences window and puts
 * controls on it. RegisterPage only makes a registry entry; the other functions look the page up
 * by name in the preferences windows given to the factory, and NewPageControl has the dialog
 * manager block create the control. The first fixture calls the block directly with a recording
 * window. The second runs a real test plugin through the host, from registration over set-up and
 * apply to close.
 */
#include "plugins/blocks/Velmira.PluginHost.PreferencesPageBlock.h"

#include "plugins/blocks/Velmira.PluginHost.SettingsStorageBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.SettingsStorageBlock.h"
#include "tests/plugins/TestPlugin.UiScenario.h"
#include "tests/plugins/blocks/RecordingPreferencesPages.h"
#include "tests/plugins/blocks/UIBlocksTestKit.h"
#include "tests/support/Velmira.StandIn.UserDataFolder.h"

#include <QFile>

#include <cstddef>

namespace {

class PluginPreferencesPageBlock : public TUIBlocksTest {
protected:
  // Builds a new factory on each call and returns a reference into its record, so a second call
  // would leave the first reference dangling. Without a window the factory gets an empty list.
  TPluginPreferencesPageBlock& Block(bool withWindow = true) {
    std::vector<std::shared_ptr<IPreferencesPlugin>> window;
    if (withWindow)
      window.push_back(FWindow);
    FFactory = std::make_unique<TPluginPreferencesPageBlockFactory>(window);
    FFactory->Initialize(FSession);
    return *static_cast<TPluginPreferencesPageBlock*>(FFactory->BlockPtr());
  }
  std::shared_ptr<TRecordingPreferencesPage> OpenPage(const QByteArray& name) {
    auto page = std::make_shared<TRecordingPreferencesPage>();
    // A made-up form number that must come back as the page pointer and as the parent of new
    // controls.
    page->Form = 42;
    page->ClientRect = QRect(3, 4, 200, 100);
    FWindow->Pages[name] = page;
    return page;
  }

  std::shared_ptr<TRecordingPreferencesPlugin> FWindow = std::make_shared<TRecordingPreferencesPlugin>();
  std::unique_ptr<TPluginPreferencesPageBlockFactory> FFactory;
  TStandInDialogManager FManager;
};

}  // namespace

TEST_F(PluginPreferencesPageBlock, RecordAndRegisterPage) {
  // The record is packed: a 4-byte version and six 8-byte function pointers make 52 bytes.
  // GetPageArea is the fourth pointer, at 4 + 3 * 8 = 28, and NewPageControl the sixth, at 4 + 5 *
  // 8 = 44. Padding or a changed order would make plugins call the wrong function.
  EXPECT_EQ(sizeof(TPluginPreferencesPageBlock), 52u);
  EXPECT_EQ(offsetof(TPluginPreferencesPageBlock, GetPageArea), 28u);
  EXPECT_EQ(offsetof(TPluginPreferencesPageBlock, NewPageControl), 44u);
  TPluginPreferencesPageBlock& block = Block();
  EXPECT_EQ(FFactory->BlockId(), 4010);
  EXPECT_EQ(block.BlockVersion, 1);
  EXPECT_EQ(block.RegisterPage("tp.filter", u"Taken"), -2);
  EXPECT_EQ(block.RegisterPage(nullptr, u"None"), -2);
  // Has to be set before the page is registered, because the item takes over the flags of the
  // current plugin.
  FInterface.Loader().Current().FProperties = PLUGIN_PROPERTY_PERMANENT | PLUGIN_PROPERTY_NO_CACHING;
  EXPECT_EQ(block.RegisterPage("tp.page", u"My Page"), 0);
  EXPECT_EQ(block.RegisterPage("tp.page", u"Again"), -2);
  const TPluginRegistryItem* item = FInterface.Registry().Get("tp.page");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->FKind, TPluginKind::Dummy);
  EXPECT_EQ(EntryOf(item->FEntries, TPluginEntry::MenuPath), "PreferencesPage");
  EXPECT_EQ(EntryOf(item->FEntries, TPluginEntry::MenuItem), "My Page");
  EXPECT_EQ(item->FModule.Path, "/plugins/tp.plg");
  EXPECT_EQ(item->FProperties, (TPluginProperties{TPluginProperty::Permanent, TPluginProperty::NoCaching}));
  EXPECT_EQ(FInterface.Registry().GetCount(), 2);
}

TEST_F(PluginPreferencesPageBlock, AnOpenPage) {
  TPluginPreferencesPageBlock& block = Block();
  FInterface.Blocks().Add(PLUGIN_BLOCK_DIALOG_MANAGER, FManager.Block());
  const std::shared_ptr<TRecordingPreferencesPage> page = OpenPage("tp.page");
  EXPECT_EQ(block.GetPagePtr("tp.page"), reinterpret_cast<void*>(42));
  const TPluginRect area = block.GetPageArea("tp.page");
  // The page's rectangle is given as position and size, the answer as two corners: 3 + 200 = 203
  // and 4 + 100 = 104.
  EXPECT_EQ((std::vector<int32_t>{area.X1, area.Y1, area.X2, area.Y2}), (std::vector<int32_t>{3, 4, 203, 104}));
  EXPECT_EQ(block.SetRestartHint("tp.page"), 0);
  EXPECT_EQ(page->RestartHints, 1);
  // Answers 0 and logs a warning even for an open page.
  EXPECT_EQ(block.GetPageHandle("tp.page"), 0u);
  EXPECT_EQ(Warnings("{TPluginPreferencesPageBlock} GetPageHandle"), 1);

  void* control = reinterpret_cast<void*>(7);
  // 6 is the first kind past the valid range of 0 to 5. The call fails with 0 and leaves the
  // caller's variable alone.
  EXPECT_EQ(block.NewPageControl("tp.page", &control, 6), 0);
  EXPECT_EQ(control, reinterpret_cast<void*>(7));
  EXPECT_EQ(block.NewPageControl("tp.page", nullptr, 1), 0);
  for (int32_t kind = 0; kind <= 5; ++kind) {
    EXPECT_EQ(block.NewPageControl("tp.page", &control, kind), -1) << kind;
    EXPECT_EQ(control, reinterpret_cast<void*>(intptr_t(kind + 1)));
  }
  ASSERT_EQ(FManager.Made.size(), 6u);
  for (int32_t kind = 0; kind <= 5; ++kind) {
    const TStandInDialogManager::TMade& made = FManager.Made[std::size_t(kind)];
    EXPECT_EQ(made.Kind, kind);
    EXPECT_EQ(made.Parent, reinterpret_cast<void*>(42));
    // Kinds 2 and 4 are made without a caption; the others get one that is empty.
    EXPECT_EQ(made.HasCaption, kind != 2 && kind != 4) << kind;
    EXPECT_EQ(made.Caption, "");
  }
  EXPECT_EQ(page->Controls.size(), 6u);
  // When the dialog manager refuses, the result is still -1, so the null control is the plugin's
  // only sign of failure. The page must not be given that null, hence still six controls.
  FManager.Refused = {1};
  EXPECT_EQ(block.NewPageControl("tp.page", &control, 1), -1);
  EXPECT_EQ(control, nullptr);
  EXPECT_EQ(page->Controls.size(), 6u);
}

TEST_F(PluginPreferencesPageBlock, NoPageOfThatName) {
  TPluginPreferencesPageBlock& block = Block();
  for (const char* name : {"never.registered", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(block.GetPagePtr(name), nullptr);
    const TPluginRect area = block.GetPageArea(name);
    EXPECT_EQ((std::vector<int32_t>{area.X1, area.Y1, area.X2, area.Y2}), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(block.SetRestartHint(name), -2);
    void* control = nullptr;
    EXPECT_EQ(block.NewPageControl(name, &control, 0), 0);
  }
  // One error from each function for each of the two names, the unknown one and the null one.
  for (const char* entry : {"GetPagePtr", "GetPageArea", "SetRestartHint", "NewPageControl"})
    EXPECT_EQ(Errors(QStringLiteral("{TPluginPreferencesPageBlock} %1").arg(entry)), 2) << entry;
  // A page not set up yet has no form.
  OpenPage("tp.page")->Form = -1;
  EXPECT_EQ(block.GetPagePtr("tp.page"), nullptr);
}

TEST_F(PluginPreferencesPageBlock, WithoutThePreferencesWindowRequestsFailWithAWarning) {
  // An empty window list is a different case from an unknown page: it is logged as a warning, not
  // as an error. RegisterPage still works, since it touches the registry and not the window.
  TPluginPreferencesPageBlock& block = Block(false);
  EXPECT_EQ(block.RegisterPage("tp.page", u"Page"), 0);
  EXPECT_EQ(block.GetPagePtr("tp.page"), nullptr);
  EXPECT_EQ(block.SetRestartHint("tp.page"), -2);
  EXPECT_EQ(Warnings("The preferences window is not available"), 2);
  EXPECT_EQ(Errors("{TPluginPreferencesPageBlock}"), 0);
}

namespace {

// tp_ui through the host: its page registered at start, built at 17, applied at 19, closed at 18.
class PluginPreferencesPageRoad : public TPluginHostTest {
protected:
  std::shared_ptr<TRecordingPreferencesPlugin> FWindow = std::make_shared<TRecordingPreferencesPlugin>();
  // The settings go to the test's own folder, where the file can be read back at the end.
  std::shared_ptr<TPluginSettingsStorageBlockHelper> FSettings = std::make_shared<TPluginSettingsStorageBlockHelper>(
      std::make_shared<TStandInUserDataFolder>(FDir.path()), FProduct);
  TStandInDialogManager FManager;
  TUiScenario FUi{};
};

}  // namespace

TEST_F(PluginPreferencesPageRoad, APageIsBuiltAtSetUpAndStoresItsValueWhenApplied) {
  // Both blocks are needed: the plugin registers its page through one and stores the page's value
  // through the other.
  Start({std::make_shared<TPluginSettingsStorageBlockFactory>(FSettings, FStrings),
         std::make_shared<TPluginPreferencesPageBlockFactory>(
             std::vector<std::shared_ptr<IPreferencesPlugin>>{FWindow})});
  Host().RegisterPlugins(CacheFile(), {{TestPlugin("tp_ui"), true}});
  const TPluginRegistryItem* item = Registry().Get("tp.ui.page");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->FKind, TPluginKind::Dummy);
  EXPECT_EQ(EntryOf(item->FEntries, TPluginEntry::MenuPath), "PreferencesPage");
  EXPECT_EQ(EntryOf(item->FEntries, TPluginEntry::MenuItem), "Test Page");
  EXPECT_TRUE(item->FProperties.Contains(TPluginProperty::Permanent));

  auto page = std::make_shared<TRecordingPreferencesPage>();
  page->Form = 77;
  FWindow->Pages["tp.ui.page"] = page;
  // Both have to be in place before the set-up selector, which makes the plugin create its check
  // box and leave the control in FUi.
  Host().GetInterface()->Blocks().Add(PLUGIN_BLOCK_DIALOG_MANAGER, FManager.Block());
  Host().GetInterface()->Blocks().Add(TP_UI_SCENARIO_BLOCK, &FUi);
  Host().SendSelector("tp.ui.page", PLUGIN_SELECTOR_PAGE_SETUP);
  ASSERT_EQ(FManager.Made.size(), 1u);
  EXPECT_EQ(FManager.Made[0].Kind, PLUGIN_PAGE_CONTROL_CHECKBOX);
  EXPECT_EQ(FManager.Made[0].Parent, reinterpret_cast<void*>(77));
  EXPECT_EQ(page->Controls, std::vector<void*>{FUi.PageControl});
  // Setting up the page stores nothing; the settings file must not appear before apply.
  EXPECT_FALSE(QFile::exists(FDir.filePath("Plugin Settings.xml")));
  Host().SendSelector("tp.ui.page", PLUGIN_SELECTOR_PAGE_APPLY);
  Host().SendSelector("tp.ui.page", PLUGIN_SELECTOR_PAGE_CLOSE);
  // The selectors' decimal numbers are strung together in order of arrival: 17 for set-up, 19 for
  // apply, 18 for close.
  EXPECT_EQ(FUi.Selectors, 171918);
  // The applied entry holds the number of the selector that stored it, and -1 is the ticked state.
  EXPECT_EQ(ReadPluginSettings(FDir.filePath("Plugin Settings.xml")),
            (std::map<QString, QString>{{"tp.ui.applied", "19"}, {"tp.ui.checked", "-1"}}));
}
