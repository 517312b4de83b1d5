#pragma once
// The dialog manager's two slider sub-blocks: the plain track bar and the track bar with a
// number field. Their records have the same entries.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

class TPluginDlgMgrTrackbarBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrTrackbarBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory);
  ~TPluginDlgMgrTrackbarBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

  std::shared_ptr<IPluginTrackbar> CreateControl();

private:
  alignas(8) TPluginDlgMgrTrackBarBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
};

class TPluginDlgMgrTrackbarEditBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrTrackbarEditBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory);
  ~TPluginDlgMgrTrackbarEditBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

  std::shared_ptr<IPluginTrackbarEdit> CreateControl();

private:
  alignas(8) TPluginDlgMgrTrackBarEditBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
};
