/*
 * Fills the function table of the plain preview panel from the shared preview entries and
 * registers the factory so that those entries can find it. New comes back here through
 * CreateControl, which gets the panel from the form factory. The table offers GetZoom but not
 * SetZoom, so a plug-in can read this panel's zoom but not set it here.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.PreviewPanelSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.PreviewPanelEntries.h"

TPluginDlgMgrPreviewPanelBlockFactory::TPluginDlgMgrPreviewPanelBlockFactory(
    TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)) {
  using E = TPluginDlgMgrPreviewEntries<TPluginDlgMgrPreviewPanelBlockFactory>;
  // Positional, so the order must follow the fields of TPluginDlgMgrPreviewPanelBlock; the three
  // mouse handlers, for instance, share one signature and could be swapped unnoticed.
  FBlock = {1,
            &E::New,
            &E::Free,
            &E::SetTop,
            &E::SetLeft,
            &E::SetWidth,
            &E::SetHeight,
            &E::GetHandle,
            &E::SetColor,
            &E::SetFlattenMode,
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
            &E::SetPopupMenu,
            &E::PreviewInitEx,
            &E::GetZoom,
            &E::SetChangedHandler};
  TPluginLiveBlock<TPluginDlgMgrPreviewPanelBlockFactory>::Set(this);
}

// Ends the registration before the members that CreateControl uses are destroyed.
TPluginDlgMgrPreviewPanelBlockFactory::~TPluginDlgMgrPreviewPanelBlockFactory() {
  TPluginLiveBlock<TPluginDlgMgrPreviewPanelBlockFactory>::Reset(this);
}

std::shared_ptr<IPluginPreviewPanel> TPluginDlgMgrPreviewPanelBlockFactory::CreateControl() {
  return DlgMgrCreatePreviewPanel(FFormFactory);
}
