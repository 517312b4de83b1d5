/*
 * Provides the two C functions through which plug-ins look up and publish blocks in the shared
 * table. They receive no object, so they work through MainBlockInstance, which the constructor
 * sets last and the destructor clears; while it is null, GetBlock answers null and SetBlock -1.
 * Exceptions are logged and answered in the same way.
 */
#include "plugins/Core.Plugin.MainBlock.h"

#include "core/Core.Logging.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.Loader.h"

namespace {

// The entries are plain functions; they reach the live factory through this.
TPluginMainBlockFactory* MainBlockInstance = nullptr;

}  // namespace

TPluginMainBlockFactory::TPluginMainBlockFactory(TPluginBlocks& blocks, TPluginLoader& loader)
    : FBlocks(blocks), FLoader(loader), FBlock{} {
  FBlock.BlockVersion = 1;
  FBlock.GetBlock = &GetBlock;
  FBlock.SetBlock = &SetBlock;
  FBlocks.Add(PLUGIN_BLOCK_MAIN, &FBlock);
  MainBlockInstance = this;
}

TPluginMainBlockFactory::~TPluginMainBlockFactory() {
  if (MainBlockInstance == this)
    MainBlockInstance = nullptr;
}

void* TPluginMainBlockFactory::GetBlock(int32_t id) {
  try {
    if (!MainBlockInstance || id == PLUGIN_BLOCK_MAIN)
      return nullptr;
    return MainBlockInstance->FBlocks.GetBlockPtr(id);
  } catch (const std::exception& e) {
    TLog<TPluginMainBlock>::Error(e, "GetBlock");
  } catch (...) {
    TLog<TPluginMainBlock>::Error("GetBlock: unknown exception");
  }
  return nullptr;
}

int32_t TPluginMainBlockFactory::SetBlock(int32_t id, void* block) {
  try {
    if (!MainBlockInstance || id < PLUGIN_BLOCK_FIRST_USER)
      return -1;
    // The current handle is recorded as the owner, by which UnloadModule finds and removes the
    // block before closing the library.
    return MainBlockInstance->FBlocks.Add(id, block, MainBlockInstance->FLoader.Current().FHandle) ? 0 : -1;
  } catch (const std::exception& e) {
    TLog<TPluginMainBlock>::Error(e, "SetBlock");
  } catch (...) {
    TLog<TPluginMainBlock>::Error("SetBlock: unknown exception");
  }
  return -1;
}
