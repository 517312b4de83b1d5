#pragma once
// The dialog manager's label sub-block.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.KindBlock.h"

class TPluginDlgMgrLabelBlockFactory
    : public TPluginDlgMgrKindBlock<TPluginDlgMgrLabelBlock, IPluginLabel,
                                    &IPluginFormFactory::CreateLabel> {
public:
  // Without a form factory New fails.
  TPluginDlgMgrLabelBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
      std::shared_ptr<IPluginHostStringBuffer> stringBuffer = nullptr);
  ~TPluginDlgMgrLabelBlockFactory() override;
};
