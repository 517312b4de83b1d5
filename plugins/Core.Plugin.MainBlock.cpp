#include "plugins/Core.Plugin.MainBlock.h"

#include "core/Core.Logging.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.Loader.h"

namespace {

// The entries are plain functions; they reach the live factory through this.
TPluginMainBlockFactory* Instance = nullptr;

}  // namespace

TPluginMainBlockFactory::TPluginMainBlockFactory(TPluginBlocks& blocks, TPluginLoader& loader)
    : FBlocks(blocks), FLoader(loader), FBlock{} {
  FBlock.BlockVersion = 1;
  FBlock.GetBlock = &GetBlock;
  FBlock.SetBlock = &SetBlock;
  FBlocks.Add(PLUGIN_BLOCK_MAIN, &FBlock);
  Instance = this;
}

TPluginMainBlockFactory::~TPluginMainBlockFactory() {
  if (Instance == this)
    Instance = nullptr;
}

void* TPluginMainBlockFactory::GetBlock(int32_t id) {
  try {
    if (!Instance || id == PLUGIN_BLOCK_MAIN)
      return nullptr;
    return Instance->FBlocks.GetBlockPtr(id);
  } catch (const std::exception& e) {
    TLog<TPluginMainBlock>::Error(e, "GetBlock");
  } catch (...) {
    TLog<TPluginMainBlock>::Error("GetBlock: unknown exception");
  }
  return nullptr;
}

int32_t TPluginMainBlockFactory::SetBlock(int32_t id, void* block) {
  try {
    if (!Instance || id < PLUGIN_BLOCK_FIRST_USER)
      return -1;
    return Instance->FBlocks.Add(id, block, Instance->FLoader.Current().FHandle) ? 0 : -1;
  } catch (const std::exception& e) {
    TLog<TPluginMainBlock>::Error(e, "SetBlock");
  } catch (...) {
    TLog<TPluginMainBlock>::Error("SetBlock: unknown exception");
  }
  return -1;
}
