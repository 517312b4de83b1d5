/*
 * Gives plug-ins the function table for radio buttons, using the shared control entries unchanged.
 * The factory registers itself once the table is filled, and CreateControl supplies the control
 * whenever an entry has to make a new one.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.RadiobuttonSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

TPluginDlgMgrRadiobuttonBlockFactory::TPluginDlgMgrRadiobuttonBlockFactory(
    TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)) {
  using E = TPluginDlgMgrControlEntries<TPluginDlgMgrRadiobuttonBlockFactory, IPluginRadioButton>;
  // The size can be read but not set through this record: it holds GetWidth and GetHeight without
  // their setters.
  FBlock = {1,
            &E::New,
            &E::Free,
            &E::GetTop,
            &E::SetTop,
            &E::GetLeft,
            &E::SetLeft,
            &E::GetWidth,
            &E::GetHeight,
            &E::GetEnabled,
            &E::SetEnabled,
            &E::GetVisible,
            &E::SetVisible,
            &E::GetChecked,
            &E::SetChecked,
            &E::SetClickHandler};
  TPluginLiveBlock<TPluginDlgMgrRadiobuttonBlockFactory>::Set(this);
}

TPluginDlgMgrRadiobuttonBlockFactory::~TPluginDlgMgrRadiobuttonBlockFactory() {
  TPluginLiveBlock<TPluginDlgMgrRadiobuttonBlockFactory>::Reset(this);
}

std::shared_ptr<IPluginRadioButton> TPluginDlgMgrRadiobuttonBlockFactory::CreateControl() {
  // Tested at each creation and not in the constructor, so the block can be built and published
  // even with no form factory.
  if (!FFormFactory)
    throw EVelmiraError(QStringLiteral("No form factory is registered"));
  return FFormFactory->CreateRadioButton();
}
