#pragma once
// The dialog manager's preview-panel sub-block: a preview of the document or a layer that the
// plug-in redraws, at a zoom that fits the source.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

class TPluginDlgMgrPreviewPanelBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrPreviewPanelBlockFactory(TPluginDlgMgrSession& session,
                                        std::shared_ptr<IPluginFormFactory> formFactory);
  ~TPluginDlgMgrPreviewPanelBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

  std::shared_ptr<IPluginPreviewPanel> CreateControl();

private:
  alignas(8) TPluginDlgMgrPreviewPanelBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
};
