#pragma once
// The area iterator block (id 4002): a filter hands over a callback and the host walks a
// layer, or its selected part, in clips of 128 x 128 pixels, filling a buffer with each clip's
// pixels, calling the callback on it and writing it back, on one thread or on every worker.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <memory>

class IPluginAreaIteratorBlockHelper;
class IPluginLayerBlockHelper;
struct TPluginAreaIteratorEntries;

class TPluginAreaIteratorBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IPluginAreaIteratorBlockHelper, IPluginLayerBlockHelper>;
  TPluginAreaIteratorBlockFactory(std::shared_ptr<IPluginAreaIteratorBlockHelper> iteratorHelper,
                                  std::shared_ptr<IPluginLayerBlockHelper> layerHelper);
  ~TPluginAreaIteratorBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  void Clear() override {}
  int32_t BlockId() const override { return PLUGIN_BLOCK_AREA_ITERATOR; }
  void* BlockPtr() override { return &FBlock; }

  TPluginAreaIteratorBlock& Block() { return FBlock; }

private:
  friend struct TPluginAreaIteratorEntries;
  void Fill();

  alignas(8) TPluginAreaIteratorBlock FBlock{};
  std::shared_ptr<IPluginAreaIteratorBlockHelper> FIteratorHelper;
  std::shared_ptr<IPluginLayerBlockHelper> FLayerHelper;
};
