/*
 * Builds the panel's function table from the shared control entries plus the border and colour
 * entries that only panels need. Each entry turns the plug-in's handle into an IPluginPanel
 * through On or Set, then converts the plug-in's values to the panel's own. The factory is
 * registered as the live block for its whole life, which is how the static entries find it.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.PanelSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

struct TPluginDlgMgrPanelEntries : TPluginDlgMgrControlEntries<TPluginDlgMgrPanelBlockFactory, IPluginPanel> {
  using TFactory = TPluginDlgMgrPanelBlockFactory;
  static TPluginBool SetBorderStyle(void* handle, int32_t style) noexcept {
    // Only zero means no border; every other style code switches it on.
    return Set("SetBorderStyle", handle, [&](IPluginPanel& p) { p.SetBorder(style != 0); });
  }
  static TDMColor GetColor(void* handle) noexcept {
    // A failed call answers a default TDMColor, not an error code, so the plug-in cannot tell it
    // from a real colour of that value.
    return On("GetColor", handle, TDMColor{}, [](IPluginPanel& p, TFactory&) { return DlgMgrColorFromARGB(p.GetColor()); });
  }
  static TPluginBool SetColor(void* handle, TDMColor color) noexcept {
    return Set("SetColor", handle, [&](IPluginPanel& p) { p.SetColor(DlgMgrColorToARGB(color)); });
  }
};

TPluginDlgMgrPanelBlockFactory::TPluginDlgMgrPanelBlockFactory(TPluginDlgMgrSession& session,
    std::shared_ptr<IPluginFormFactory> formFactory, std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
    : TPluginDlgMgrKindBlock(session, std::move(formFactory), std::move(stringBuffer)) {
  using E = TPluginDlgMgrPanelEntries;
  // Filled by position: the entries must stand in the order of the fields of
  // TPluginDlgMgrPanelBlock, as several share one signature and a swap would still compile.
  FBlock = {1,
            &E::NewPlain,
            &E::Free,
            &E::SetTop,
            &E::SetLeft,
            &E::SetWidth,
            &E::SetHeight,
            &E::GetEnabled,
            &E::SetEnabled,
            &E::GetVisible,
            &E::SetVisible,
            &E::SetCaption,
            &E::SetBorderStyle,
            &E::GetColor,
            &E::SetColor,
            &E::SetPopupMenu};
  TPluginLiveBlock<TPluginDlgMgrPanelBlockFactory>::Set(this);
}

TPluginDlgMgrPanelBlockFactory::~TPluginDlgMgrPanelBlockFactory() { TPluginLiveBlock<TPluginDlgMgrPanelBlockFactory>::Reset(this); }
