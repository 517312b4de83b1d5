#pragma once
// The dialog manager's Button sub-block: push buttons whose click may end the shown form.

#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

class TPluginDlgMgrButtonBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrButtonBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
                                  std::shared_ptr<IPluginHostStringBuffer> stringBuffer);
  ~TPluginDlgMgrButtonBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

private:
  friend struct TPluginDlgMgrButtonEntries;
  alignas(8) TPluginDlgMgrButtonBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
};
