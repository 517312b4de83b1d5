#include "plugins/Core.Plugin.h"

#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.Loader.h"
#include "plugins/Core.Plugin.MainBlock.h"
#include "plugins/Core.Plugin.RegisterBlock.h"
#include "plugins/Core.Plugin.Registry.h"

namespace {

TPluginInterface* LiveInstance = nullptr;

}  // namespace

TPluginInterface::TPluginInterface()
    : FBlocks(std::make_unique<TPluginBlocks>()),
      FRegistry(std::make_unique<TPluginRegistry>()),
      FLoader(std::make_unique<TPluginLoader>(*FRegistry, *FBlocks)),
      FMainBlock(std::make_unique<TPluginMainBlockFactory>(*FBlocks, *FLoader)),
      FRegisterBlock(std::make_unique<TPluginRegisterBlockFactory>(*FBlocks, *FRegistry, *FLoader)) {
  LiveInstance = this;
}

TPluginInterface::~TPluginInterface() {
  if (LiveInstance == this)
    LiveInstance = nullptr;
  FRegisterBlock.reset();
  FMainBlock.reset();
  FLoader.reset();
  FRegistry.reset();
  FBlocks.reset();
}

TPluginInterface* TPluginInterface::Instance() {
  return LiveInstance;
}

std::vector<QByteArray>& TPluginInterface::RefusedNames() {
  return FRegisterBlock->FBlacklist;
}
