/*
 * Offers colour swatches to a plug-in through a C function table. Colours cross the boundary as
 * TDMColor and are converted to and from the control's ARGB value in the entries. Place, size and
 * enabled state use the shared entries, while creation and colour have their own. The factory is
 * registered once its table is complete and withdrawn on destruction.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ColorPanelSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

namespace {

// Lives in the unnamed namespace and is no friend of the factory, so it makes panels through the
// public CreateControl instead of the private form factory.
struct TPluginDlgMgrColorPanelEntries
    : TPluginDlgMgrControlEntries<TPluginDlgMgrColorPanelBlockFactory, IPluginColorPanel> {
  using TFactory = TPluginDlgMgrColorPanelBlockFactory;

  // Hides the shared New, whose third argument is a caption, which a colour panel does not have.
  static TPluginBool New(void** handle, void* form, TDMColor color) noexcept {
    return DlgMgrNew<TFactory>(
        handle, form, [](TFactory& self) { return self.CreateControl(); },
        [&](IPluginColorPanel& panel) { panel.SetColor(DlgMgrColorToARGB(color)); });
  }
  // A failure answers a colour with all three components 0, not an error code.
  static TDMColor GetColor(void* handle) noexcept {
    return On("GetColor", handle, TDMColor{0, 0, 0},
              [](IPluginColorPanel& c, TFactory&) { return DlgMgrColorFromARGB(c.GetColor()); });
  }
  static TPluginBool SetColor(void* handle, TDMColor color) noexcept {
    return Set("SetColor", handle, [&](IPluginColorPanel& c) { c.SetColor(DlgMgrColorToARGB(color)); });
  }
  static TPluginBool SetChangedHandler(void* handle, TDlgMgrEventProc proc) noexcept {
    return Set("SetChangedHandler", handle,
               [&](IPluginColorPanel& c) { c.SetChangedHandler(DlgMgrClickHandler(proc)); });
  }
};

}  // namespace

TPluginDlgMgrColorPanelBlockFactory::TPluginDlgMgrColorPanelBlockFactory(
    TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)) {
  using E = TPluginDlgMgrColorPanelEntries;
  FBlock = {1,           &E::New,        &E::Free,       &E::SetTop,   &E::SetLeft,  &E::SetWidth,
            &E::SetHeight, &E::GetEnabled, &E::SetEnabled, &E::GetColor, &E::SetColor, &E::SetChangedHandler};
  TPluginLiveBlock<TPluginDlgMgrColorPanelBlockFactory>::Set(this);
}

TPluginDlgMgrColorPanelBlockFactory::~TPluginDlgMgrColorPanelBlockFactory() {
  TPluginLiveBlock<TPluginDlgMgrColorPanelBlockFactory>::Reset(this);
}

std::shared_ptr<IPluginColorPanel> TPluginDlgMgrColorPanelBlockFactory::CreateControl() {
  if (!FFormFactory)
    throw EVelmiraError(QStringLiteral("No form factory is registered"));
  return FFormFactory->CreateColorPanel();
}
