#pragma once
// The dialog manager's Form sub-block: the one dialog window of a plug-in, shown modally.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

class TPluginDlgMgrFormBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrFormBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory);
  ~TPluginDlgMgrFormBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

private:
  friend struct TPluginDlgMgrFormEntries;
  alignas(8) TPluginDlgMgrFormBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
};
