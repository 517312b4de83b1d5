#pragma once
// The dialog-manager block (id 9999): the version and 26 sub-blocks, one per kind of dialog
// control, through which a plug-in builds, shows and reads its own dialogs. The session maps
// the handles it hands out to the controls; clearing it after a plug-in call releases every
// control the plug-in left, except those another owner took over.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

#include <map>
#include <memory>
#include <vector>

class IDialogs;

class TPluginDlgMgrBlockFactory : public IPluginHostBlock {
public:
  // The form factory comes with the window layer; until it is registered the kinds that make
  // controls fail.
  using Inject = TInject<IDialogs, IPluginHostStringBuffer, TAll<IPluginFormFactory>>;
  TPluginDlgMgrBlockFactory(std::shared_ptr<IDialogs> dialogs, std::shared_ptr<IPluginHostStringBuffer> stringBuffer,
                            std::vector<std::shared_ptr<IPluginFormFactory>> formFactories);
  ~TPluginDlgMgrBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  void Clear() override;
  int32_t BlockId() const override { return PLUGIN_BLOCK_DIALOG_MANAGER; }
  void* BlockPtr() override { return &FBlock; }

  TPluginDlgMgrSession& Session() { return *FSession; }
  TPluginDlgMgrSubBlock& SubBlock(TDlgMgrSubBlockId id) { return *FSubBlocks.at(id); }

private:
  void Fill();

  alignas(8) TPluginDlgMgrBlock FBlock{};
  std::unique_ptr<TPluginDlgMgrSession> FSession;
  std::map<TDlgMgrSubBlockId, std::unique_ptr<TPluginDlgMgrSubBlock>> FSubBlocks;
};
