#pragma once
// The dialog manager's list-view sub-block: galleries of named pictures.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

// The list-view style codes: 0 Icon, 1 SmallIcon, 3 Report, anything else List; and back.
TPluginListViewStyle DlgMgrListViewStyle(int32_t code);
int32_t DlgMgrListViewStyleCode(TPluginListViewStyle style);

class TPluginDlgMgrListViewBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrListViewBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory);
  ~TPluginDlgMgrListViewBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

  std::shared_ptr<IPluginListView> CreateControl();

private:
  alignas(8) TPluginDlgMgrListViewBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
};
