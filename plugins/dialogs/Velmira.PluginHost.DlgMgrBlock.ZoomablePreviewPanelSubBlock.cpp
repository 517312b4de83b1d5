/*
 * Fills the entry record of the zoomable preview panel with the shared preview entries,
 * instantiated for this class, and makes its panels by taking an ordinary preview panel and
 * switching zoom on.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ZoomablePreviewPanelSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.PreviewPanelEntries.h"

TPluginDlgMgrZoomablePreviewPanelBlockFactory::TPluginDlgMgrZoomablePreviewPanelBlockFactory(
    TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)) {
  using E = TPluginDlgMgrPreviewEntries<TPluginDlgMgrZoomablePreviewPanelBlockFactory>;
  // The initializer is positional, so the order must be that of
  // TPluginDlgMgrZoomablePreviewPanelBlock, with the version first. GetZoom and SetZoom follow
  // SetColor here, unlike in the plain panel's record; swapping two entries of one signature, such
  // as SetTop and SetLeft, would still compile.
  FBlock = {1,
            &E::New,
            &E::Free,
            &E::SetTop,
            &E::SetLeft,
            &E::SetWidth,
            &E::SetHeight,
            &E::GetHandle,
            &E::SetColor,
            &E::GetZoom,
            &E::SetZoom,
            &E::SetFlattenMode,
            &E::SetDragMouseBtn,
            &E::SetCursor,
            &E::PreviewUpdate,
            &E::PreviewInit,
            &E::PreviewReset,
            &E::GetPreviewWidth,
            &E::GetPreviewHeight,
            &E::GetPreviewScanLine,
            &E::GetPreviewHandle,
            &E::GetBufferScanLine,
            &E::SetMouseDownHandler,
            &E::SetMouseMoveHandler,
            &E::SetMouseUpHandler,
            &E::SetChangedHandler,
            &E::SetPopupMenu,
            &E::PreviewInitEx};
  // Set comes last, when the record and the form factory are in place; the destructor takes back
  // the same pointer.
  TPluginLiveBlock<TPluginDlgMgrZoomablePreviewPanelBlockFactory>::Set(this);
}

TPluginDlgMgrZoomablePreviewPanelBlockFactory::~TPluginDlgMgrZoomablePreviewPanelBlockFactory() {
  TPluginLiveBlock<TPluginDlgMgrZoomablePreviewPanelBlockFactory>::Reset(this);
}

std::shared_ptr<IPluginPreviewPanel> TPluginDlgMgrZoomablePreviewPanelBlockFactory::CreateControl() {
  std::shared_ptr<IPluginPreviewPanel> panel = DlgMgrCreatePreviewPanel(FFormFactory);
  // A null panel is passed on as null, without touching its settings.
  if (panel) {
    panel->SetZoomable(true);
    panel->SetCursor(TPluginCursor::HandDrag);
  }
  return panel;
}
