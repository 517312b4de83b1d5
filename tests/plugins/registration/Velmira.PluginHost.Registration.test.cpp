/*
 * Builds the plug-in host through a container and checks that its blocks are registered in a fixed
 * order and reachable afterwards. The fixture's services go into the container first, then the two
 * registration functions fill the shared type registry, whose block entries are compared by name.
 * RegisterTypes carries the registry over to the container, and only then can the host be
 * resolved, because its interface and blocks are known to the container from that step on. The
 * host is initialized before its blocks are looked up by id, and released at the end.
 */
#include "plugins/registration/Velmira.PluginHost.Registration.h"

#include "core/Velmira.Application.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.h"
#include "plugins/blocks/Velmira.PluginHost.ExifBlock.h"
#include "tests/plugins/blocks/DocumentBlocksTestKit.h"
#include "tests/support/Velmira.StandIn.UserDataFolder.h"

namespace {

using PluginHostRegistration = TDocumentBlocksTest;

}  // namespace

TEST_F(PluginHostRegistration, TheContainerBuildsTheHostWithItsBlocksInOrder) {
  TContainer container;
  container.RegisterInstance<IMessenger>(FMessenger);
  container.RegisterInstance<ILocalization>(FLocalization);
  container.RegisterInstance<IProgress>(FProgress);
  container.RegisterInstance<IColors>(FColors);
  container.RegisterInstance<IColorDialog>(FColorDialog);
  container.RegisterInstance<IMainForm>(FMainForm);
  container.RegisterInstance<IScreen>(FScreen);
  container.RegisterInstance<IPreferences>(FPreferences);
  container.RegisterInstance<IProductInfo>(FProduct);
  container.RegisterInstance<IDocuments>(FDocuments);
  container.RegisterInstance<ICheck>(FCheck);
  container.RegisterInstance<IFontsManager>(FFonts);
  container.RegisterInstance<IDialogs>(FDialogs);
  container.RegisterInstance<IUserDataFolder>(std::make_shared<TStandInUserDataFolder>(QStringLiteral("/nonexistent")));
  TTypesRegistry& registry = TTypesRegistry::Instance();
  // The registry is one shared instance, so entries left by earlier tests in the same process
  // would otherwise join the list compared below.
  registry.Clear();
  RegisterPluginHostTypes();
  RegisterPluginHostBlocks();
  QStringList blockNames;
  for (int32_t i = 0; i < registry.Count(); ++i)
    if (registry.GetItem(i).ServiceType == typeid(IPluginHostBlock))
      blockNames << registry.GetItem(i).RegisterName;
  // The whole list is compared, so a missing, extra or moved block fails here. A new block needs
  // its factory name at the position where it is registered.
  EXPECT_EQ(blockNames,
            QStringList({"TPluginLanguageBlockFactory", "TPluginHostBlockFactory", "TPluginDocumentBlockFactory",
                         "TPluginDialogsBlockFactory", "TPluginMemoryBlockFactory", "TPluginHostLayerBlockFactory",
                         "TPluginHostDataAccessBlockFactory", "TPluginMenuItemBlockFactory",
                         "TPluginDlgMgrBlockFactory", "TPluginConvertBlockFactory", "TPluginGuidesBlockFactory", "TPluginSelectionBlockFactory",
                         "TPluginHostPixelFetcherBlockFactory", "TPluginAreaIteratorBlockFactory",
                         "TPluginHostSelectionChannelBlockFactory", "TPluginSettingsStorageBlockFactory",
                         "TPluginNotificationDialogBlockFactory", "TPluginPreferencesPageBlockFactory",
                         "TPluginUIAutomationBlockFactory", "TPluginFontsBlockFactory",
                         "TPluginHostFileOpenSaveBlockFactory", "TPluginExifBlockFactory"}));
  TApplicationHelper::RegisterTypes(container, registry);

  const std::shared_ptr<IPluginHost> host = container.Resolve<IPluginHost>();
  // An assertion that ends the test, since the lines below dereference the host.
  ASSERT_NE(host, nullptr);
  // A second resolve must give the same object: the host is shared, not built anew for each
  // request.
  EXPECT_EQ(container.Resolve<IPluginHost>(), host);
  EXPECT_NE(host->GetBlock(typeid(TPluginHostBlockFactory)), nullptr);
  host->Initialize();
  EXPECT_NE(host->GetInterface()->Blocks().GetBlockPtr(PLUGIN_BLOCK_HOST), nullptr);
  // Together with the host block above, this looks up 20 ids for the 22 factories; the language
  // and file open/save factories are checked only by name.
  for (int32_t id : {PLUGIN_BLOCK_DOCUMENT, PLUGIN_BLOCK_MEMORY, PLUGIN_BLOCK_LAYER, PLUGIN_BLOCK_DATA_ACCESS,
                     PLUGIN_BLOCK_CONVERT, PLUGIN_BLOCK_GUIDES, PLUGIN_BLOCK_SELECTION, PLUGIN_BLOCK_PIXEL_FETCHER,
                     PLUGIN_BLOCK_AREA_ITERATOR, PLUGIN_BLOCK_SELECTION_CHANNEL, PLUGIN_BLOCK_EXIF, PLUGIN_BLOCK_DIALOGS, PLUGIN_BLOCK_DIALOG_MANAGER,
                     PLUGIN_BLOCK_MENU_ITEM, PLUGIN_BLOCK_SETTINGS_STORAGE, PLUGIN_BLOCK_NOTIFICATION_DIALOG,
                     PLUGIN_BLOCK_PREFERENCES_PAGE, PLUGIN_BLOCK_UI_AUTOMATION, PLUGIN_BLOCK_FONTS})
    EXPECT_NE(host->GetInterface()->Blocks().GetBlockPtr(id), nullptr) << id;
  // Runs while the container and the services the host was built from still exist.
  host->Release();
}
