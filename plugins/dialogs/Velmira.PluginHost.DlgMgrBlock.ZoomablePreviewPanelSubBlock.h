#pragma once
// The dialog manager's zoomable preview-panel sub-block: the preview panel with its zoom bar
// and panning switched on.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

class TPluginDlgMgrZoomablePreviewPanelBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrZoomablePreviewPanelBlockFactory(TPluginDlgMgrSession& session,
                                                std::shared_ptr<IPluginFormFactory> formFactory);
  ~TPluginDlgMgrZoomablePreviewPanelBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

  // A zoomable panel with the hand cursor.
  std::shared_ptr<IPluginPreviewPanel> CreateControl();

private:
  alignas(8) TPluginDlgMgrZoomablePreviewPanelBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
};
