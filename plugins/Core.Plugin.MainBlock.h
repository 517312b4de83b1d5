#pragma once
// The main block (id 1), passed to every plug-in call: it leads to every other block and
// lets plug-ins publish blocks of their own under ids above 4999.

#include "plugins/velmira_plugin.h"

class TPluginBlocks;
class TPluginLoader;

class TPluginMainBlockFactory {
public:
  // Fills the record and adds it to the table under id 1. The loader names the library
  // that adds a block, so that the block leaves with it.
  TPluginMainBlockFactory(TPluginBlocks& blocks, TPluginLoader& loader);
  ~TPluginMainBlockFactory();
  TPluginMainBlockFactory(const TPluginMainBlockFactory&) = delete;
  TPluginMainBlockFactory& operator=(const TPluginMainBlockFactory&) = delete;

  TPluginMainBlock* Block() { return &FBlock; }

private:
  TPluginBlocks& FBlocks;
  TPluginLoader& FLoader;
  alignas(8) TPluginMainBlock FBlock;

  // The entries: the block registered under the id, null for 1 and unknown ids; and
  // 0 when the id is above 4999 and free, -1 otherwise.
  static void* GetBlock(int32_t id);
  static int32_t SetBlock(int32_t id, void* block);
};
