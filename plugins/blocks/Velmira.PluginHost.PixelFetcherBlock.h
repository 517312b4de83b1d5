#pragma once
// The pixel fetcher block (id 4006): plug-ins make pixel fetchers over data objects and read
// and write single pixels through them, with an edge mode for coordinates outside the data.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <memory>

class IPixelFetcherBlockHelper;
class IPluginDataAccessBlockHelper;
struct TPluginPixelFetcherEntries;

class TPluginHostPixelFetcherBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IPixelFetcherBlockHelper, IPluginDataAccessBlockHelper>;
  TPluginHostPixelFetcherBlockFactory(std::shared_ptr<IPixelFetcherBlockHelper> helper,
                                      std::shared_ptr<IPluginDataAccessBlockHelper> dataHelper);
  ~TPluginHostPixelFetcherBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  // Frees every fetcher of the call, releasing its tile.
  void Clear() override;
  int32_t BlockId() const override { return PLUGIN_BLOCK_PIXEL_FETCHER; }
  void* BlockPtr() override { return &FBlock; }

  TPluginPixelFetcherBlock& Block() { return FBlock; }
  // A fetcher record with every entry filled and ID 0.
  static TPluginPixelFetcherObject Prototype();

private:
  friend struct TPluginPixelFetcherEntries;
  void Fill();

  alignas(8) TPluginPixelFetcherBlock FBlock{};
  std::shared_ptr<IPixelFetcherBlockHelper> FHelper;
  std::shared_ptr<IPluginDataAccessBlockHelper> FDataHelper;
};
