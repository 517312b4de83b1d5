#pragma once
// The dialog manager's radio button sub-block.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

class TPluginDlgMgrRadiobuttonBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrRadiobuttonBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory);
  ~TPluginDlgMgrRadiobuttonBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

  std::shared_ptr<IPluginRadioButton> CreateControl();

private:
  alignas(8) TPluginDlgMgrRadioButtonBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
};
