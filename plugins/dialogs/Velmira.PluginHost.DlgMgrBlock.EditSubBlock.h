#pragma once
// The dialog manager's edit sub-block.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.KindBlock.h"

class TPluginDlgMgrEditBlockFactory
    : public TPluginDlgMgrKindBlock<TPluginDlgMgrEditBlock, IPluginEdit,
                                    &IPluginFormFactory::CreateEdit> {
public:
  // Without a form factory New fails.
  TPluginDlgMgrEditBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
      std::shared_ptr<IPluginHostStringBuffer> stringBuffer = nullptr);
  ~TPluginDlgMgrEditBlockFactory() override;
};
