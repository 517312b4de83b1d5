#pragma once
// The dialog manager's PopupMenu sub-block: context menus whose items call the plug-in back.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

class TPluginDlgMgrPopupMenuBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrPopupMenuBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory);
  ~TPluginDlgMgrPopupMenuBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

private:
  friend struct TPluginDlgMgrPopupMenuEntries;
  alignas(8) TPluginDlgMgrPopupMenuBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
};
