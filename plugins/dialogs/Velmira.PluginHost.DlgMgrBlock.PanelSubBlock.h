#pragma once
// The dialog manager's panel sub-block.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.KindBlock.h"

class TPluginDlgMgrPanelBlockFactory
    : public TPluginDlgMgrKindBlock<TPluginDlgMgrPanelBlock, IPluginPanel,
                                    &IPluginFormFactory::CreatePanel> {
public:
  // Without a form factory New fails.
  TPluginDlgMgrPanelBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
      std::shared_ptr<IPluginHostStringBuffer> stringBuffer = nullptr);
  ~TPluginDlgMgrPanelBlockFactory() override;
};
