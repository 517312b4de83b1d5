#pragma once
// The guides block (id 1012): plug-ins read, move, turn, add and remove a document's guides.
// Orientation 0 is vertical, 1 horizontal. No undo is recorded.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <memory>

class IPluginDocumentBlockHelper;
struct TPluginGuidesEntries;

class TPluginGuidesBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IPluginDocumentBlockHelper>;
  explicit TPluginGuidesBlockFactory(std::shared_ptr<IPluginDocumentBlockHelper> helper);
  ~TPluginGuidesBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  void Clear() override {}
  int32_t BlockId() const override { return PLUGIN_BLOCK_GUIDES; }
  void* BlockPtr() override { return &FBlock; }

  TPluginGuidesBlock& Block() { return FBlock; }

private:
  friend struct TPluginGuidesEntries;
  void Fill();

  alignas(8) TPluginGuidesBlock FBlock{};
  std::shared_ptr<IPluginDocumentBlockHelper> FHelper;
};
