#pragma once
// The dialog manager's bevel sub-block.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.KindBlock.h"

class TPluginDlgMgrBevelBlockFactory
    : public TPluginDlgMgrKindBlock<TPluginDlgMgrBevelBlock, IPluginBevel,
                                    &IPluginFormFactory::CreateBevel> {
public:
  // Without a form factory New fails.
  TPluginDlgMgrBevelBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
      std::shared_ptr<IPluginHostStringBuffer> stringBuffer = nullptr);
  ~TPluginDlgMgrBevelBlockFactory() override;
};
