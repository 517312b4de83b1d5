#pragma once
// The memory block (id 1005): plug-ins take, resize and give back working memory from the
// host's heap, ask the image engine to make room before a large operation and ask how much
// it has left. The host answers only for blocks it handed out and still lives.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_set>

class TZTKMemoryManager;
struct TPluginMemoryEntries;

class TPluginMemoryBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<>;
  // Over the engine's memory manager, which it does not own; without one, over the global
  // manager of the moment.
  TPluginMemoryBlockFactory();
  explicit TPluginMemoryBlockFactory(TZTKMemoryManager* memoryManager);
  // Blocks still given out stay the plug-ins'.
  ~TPluginMemoryBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  // Memory belongs to the plug-in until it gives it back, also across calls.
  void Clear() override {}
  int32_t BlockId() const override { return PLUGIN_BLOCK_MEMORY; }
  void* BlockPtr() override { return &FBlock; }

  TPluginMemoryBlock& Block() { return FBlock; }
  std::size_t LiveBlocks() const;

private:
  friend struct TPluginMemoryEntries;
  void Fill();
  TZTKMemoryManager* Manager() const;

  alignas(8) TPluginMemoryBlock FBlock{};
  TZTKMemoryManager* FMemoryManager;
  mutable std::mutex FLock;
  std::unordered_set<void*> FLive;
};
