#pragma once
// The dialog manager's colour-panel sub-block: swatches the user picks a colour on.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

class TPluginDlgMgrColorPanelBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrColorPanelBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory);
  ~TPluginDlgMgrColorPanelBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

  std::shared_ptr<IPluginColorPanel> CreateControl();

private:
  alignas(8) TPluginDlgMgrColorPanelBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
};
