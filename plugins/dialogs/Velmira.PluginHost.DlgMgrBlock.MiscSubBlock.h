#pragma once
// The dialog manager's Misc sub-block: debug mode, the count of live controls and the style.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

class IDialogs;

class TPluginDlgMgrMiscBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory the style reads as light.
  TPluginDlgMgrMiscBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IDialogs> dialogs,
                                std::shared_ptr<IPluginFormFactory> formFactory);
  ~TPluginDlgMgrMiscBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

private:
  friend struct TPluginDlgMgrMiscEntries;
  alignas(8) TPluginDlgMgrMiscBlock FBlock{};
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IPluginFormFactory> FFormFactory;
};
