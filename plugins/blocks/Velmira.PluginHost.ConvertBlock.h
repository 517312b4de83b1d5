#pragma once
// The convert block (id 4012): the host's 8 <-> 16-bit channel conversions of single pixels
// and of runs of channel values, and the active document's impasto lighting of colour pixels.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <memory>

class IDocuments;
struct TPluginConvertEntries;

class TPluginConvertBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IDocuments>;
  explicit TPluginConvertBlockFactory(std::shared_ptr<IDocuments> documents);
  ~TPluginConvertBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  void Clear() override {}
  int32_t BlockId() const override { return PLUGIN_BLOCK_CONVERT; }
  void* BlockPtr() override { return &FBlock; }

  TPluginConvertBlock& Block() { return FBlock; }

private:
  friend struct TPluginConvertEntries;
  void Fill();

  alignas(8) TPluginConvertBlock FBlock{};
  std::shared_ptr<IDocuments> FDocuments;
};
