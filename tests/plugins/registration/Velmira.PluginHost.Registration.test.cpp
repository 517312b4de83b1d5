#include "plugins/registration/Velmira.PluginHost.Registration.h"

#include "core/Velmira.Application.h"
#include "tests/plugins/PluginHostTestKit.h"

using PluginHostRegistration = TPluginHostTest;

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
  TTypesRegistry& registry = TTypesRegistry::Instance();
  registry.Clear();
  RegisterPluginHostTypes();
  RegisterPluginHostBlocks();
  QStringList blockNames;
  for (int32_t i = 0; i < registry.Count(); ++i)
    if (registry.GetItem(i).ServiceType == typeid(IPluginHostBlock))
      blockNames << registry.GetItem(i).RegisterName;
  EXPECT_EQ(blockNames, QStringList({"TPluginLanguageBlockFactory", "TPluginHostBlockFactory",
                                     "TPluginHostFileOpenSaveBlockFactory"}));
  TApplicationHelper::RegisterTypes(container, registry);

  const std::shared_ptr<IPluginHost> host = container.Resolve<IPluginHost>();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(container.Resolve<IPluginHost>(), host);
  EXPECT_NE(host->GetBlock(typeid(TPluginHostBlockFactory)), nullptr);
  host->Initialize();
  EXPECT_NE(host->GetInterface()->Blocks().GetBlockPtr(PLUGIN_BLOCK_HOST), nullptr);
  host->Release();
}
