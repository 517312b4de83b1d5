#pragma once
// The dialog manager's speed button sub-block. Glyphs come from the resources of the plug-in
// whose call is running.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.KindBlock.h"

class TPluginDlgMgrSpeedButtonBlockFactory
    : public TPluginDlgMgrKindBlock<TPluginDlgMgrSpeedButtonBlock, IPluginSpeedButton,
                                    &IPluginFormFactory::CreateSpeedButton> {
public:
  // Without a form factory New fails.
  TPluginDlgMgrSpeedButtonBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
      std::shared_ptr<IPluginHostStringBuffer> stringBuffer = nullptr);
  ~TPluginDlgMgrSpeedButtonBlockFactory() override;
};
