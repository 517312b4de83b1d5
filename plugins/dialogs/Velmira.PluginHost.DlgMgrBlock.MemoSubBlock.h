#pragma once
// The dialog manager's memo sub-block.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.KindBlock.h"

class TPluginDlgMgrMemoBlockFactory
    : public TPluginDlgMgrKindBlock<TPluginDlgMgrMemoBlock, IPluginMemo,
                                    &IPluginFormFactory::CreateMemo> {
public:
  // Without a form factory New fails.
  TPluginDlgMgrMemoBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
      std::shared_ptr<IPluginHostStringBuffer> stringBuffer = nullptr);
  ~TPluginDlgMgrMemoBlockFactory() override;
};
