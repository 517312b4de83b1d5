#pragma once
// The dialog manager's two number-field sub-blocks: whole numbers (Int32 at the boundary) and
// floating-point numbers (Single). Both make the same control, in its two value types.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

class TPluginDlgMgrSpinEditBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrSpinEditBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory);
  ~TPluginDlgMgrSpinEditBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

  std::shared_ptr<IPluginSpinEdit> CreateControl();

private:
  alignas(8) TPluginDlgMgrSpinEditBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
};

class TPluginDlgMgrFloatSpinEditBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrFloatSpinEditBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory);
  ~TPluginDlgMgrFloatSpinEditBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

  std::shared_ptr<IPluginSpinEdit> CreateControl();

private:
  alignas(8) TPluginDlgMgrFloatSpinEditBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
};
