#pragma once
// The dialog manager's radio group sub-block.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.KindBlock.h"

class TPluginDlgMgrRadioGroupBlockFactory
    : public TPluginDlgMgrKindBlock<TPluginDlgMgrRadioGroupBlock, IPluginRadioGroup,
                                    &IPluginFormFactory::CreateRadioGroup> {
public:
  // Without a form factory New fails.
  TPluginDlgMgrRadioGroupBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
      std::shared_ptr<IPluginHostStringBuffer> stringBuffer = nullptr);
  ~TPluginDlgMgrRadioGroupBlockFactory() override;
};
