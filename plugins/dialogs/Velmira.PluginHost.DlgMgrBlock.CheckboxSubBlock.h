/*
 * Declares the factory that owns the check-box function table, together with the form factory and
 * string buffer that its entries work with.
 */
#pragma once
// The dialog manager's check box sub-block.

#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

class TPluginDlgMgrCheckboxBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrCheckboxBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
                                    std::shared_ptr<IPluginHostStringBuffer> stringBuffer);
  ~TPluginDlgMgrCheckboxBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

  std::shared_ptr<IPluginCheckbox> CreateControl();

private:
  friend struct TPluginDlgMgrCheckboxEntries;
  // BlockPtr gives out the address of this member, so a pointer obtained from it is valid only as
  // long as the factory lives.
  alignas(8) TPluginDlgMgrCheckBoxBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
};
