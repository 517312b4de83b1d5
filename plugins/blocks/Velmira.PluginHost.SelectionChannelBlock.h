#pragma once
// The selection channel block (id 1013): a document's saved selections, which plug-ins call
// channels: count them, take one by index or the active one, make one active, create an
// empty one; each hands out a handle for the channel's name and place.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/blocks/Velmira.PluginHost.BlockSession.h"
#include "plugins/velmira_plugin.h"

#include <memory>

class IPluginDocumentBlockHelper;
class IPluginHostStringBuffer;
class IPluginSelectionChannelBlockHelper;
class TPluginHostHandles;
struct TPluginSelectionChannelEntries;

class TPluginHostSelectionChannelBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IPluginSelectionChannelBlockHelper, IPluginDocumentBlockHelper, IPluginHostStringBuffer,
                         TPluginHostHandles>;
  TPluginHostSelectionChannelBlockFactory(std::shared_ptr<IPluginSelectionChannelBlockHelper> helper,
                                          std::shared_ptr<IPluginDocumentBlockHelper> documentHelper,
                                          std::shared_ptr<IPluginHostStringBuffer> stringBuffer,
                                          std::shared_ptr<TPluginHostHandles> handles);
  ~TPluginHostSelectionChannelBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  // Frees every handle of the call and drops the session.
  void Clear() override;
  int32_t BlockId() const override { return PLUGIN_BLOCK_SELECTION_CHANNEL; }
  void* BlockPtr() override { return &FBlock; }

  TPluginSelectionChannelBlock& Block() { return FBlock; }

private:
  friend struct TPluginSelectionChannelEntries;
  void Fill();

  alignas(8) TPluginSelectionChannelBlock FBlock{};
  TPluginBlockSession FSession;
  std::shared_ptr<IPluginSelectionChannelBlockHelper> FHelper;
  std::shared_ptr<IPluginDocumentBlockHelper> FDocumentHelper;
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
  std::shared_ptr<TPluginHostHandles> FHandles;
};
