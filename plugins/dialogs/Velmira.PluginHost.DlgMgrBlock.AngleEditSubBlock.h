#pragma once
// The dialog manager's angle-edit sub-block: round dials for an angle in whole degrees.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

class TPluginDlgMgrAngleEditBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrAngleEditBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory);
  ~TPluginDlgMgrAngleEditBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

  std::shared_ptr<IPluginAngleEdit> CreateControl();

private:
  alignas(8) TPluginDlgMgrAngleEditBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
};
