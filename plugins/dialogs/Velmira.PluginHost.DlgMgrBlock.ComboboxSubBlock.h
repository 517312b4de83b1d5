#pragma once
// The dialog manager's combo-box sub-block: a drop-down list of texts that the plug-in fills one
// text at a time.

#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

class TPluginDlgMgrComboboxBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrComboboxBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
                                    std::shared_ptr<IPluginHostStringBuffer> stringBuffer);
  ~TPluginDlgMgrComboboxBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

  std::shared_ptr<IPluginCombobox> CreateControl();

private:
  friend struct TPluginDlgMgrComboboxEntries;
  alignas(8) TPluginDlgMgrComboBoxBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
};
