/*
 * Serves check boxes to a plug-in through a C function table. Nearly all entries come from the
 * shared control entries, which call CreateControl for a new box and look up existing ones by
 * handle. The constructor completes the table before it registers the factory, and the destructor
 * withdraws it.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.CheckboxSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

struct TPluginDlgMgrCheckboxEntries
    : TPluginDlgMgrControlEntries<TPluginDlgMgrCheckboxBlockFactory, IPluginCheckbox> {
  // Hides the shared GetCaption, which asks the factory for StringBuffer(); this one reads the
  // private FStringBuffer, which the friend declaration in the header allows.
  static const char16_t* GetCaption(void* handle) noexcept {
    return On("GetCaption", handle, static_cast<const char16_t*>(nullptr),
              [](IPluginCheckbox& c, TPluginDlgMgrCheckboxBlockFactory& self) {
                return self.FStringBuffer->New(c.GetCaption());
              });
  }
};

TPluginDlgMgrCheckboxBlockFactory::TPluginDlgMgrCheckboxBlockFactory(
    TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
    std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)), FStringBuffer(std::move(stringBuffer)) {
  using E = TPluginDlgMgrCheckboxEntries;
  // SetWidth and SetHeight stand after SetClickHandler, apart from their getters; the fields are
  // matched by position, so keep this order.
  FBlock = {1,
            &E::New,
            &E::Free,
            &E::SetTop,
            &E::SetLeft,
            &E::GetWidth,
            &E::GetHeight,
            &E::GetChecked,
            &E::SetChecked,
            &E::GetEnabled,
            &E::SetEnabled,
            &E::GetVisible,
            &E::SetVisible,
            &E::SetClickHandler,
            &E::SetWidth,
            &E::SetHeight,
            &E::GetCaption,
            &E::SetCaption};
  TPluginLiveBlock<TPluginDlgMgrCheckboxBlockFactory>::Set(this);
}

TPluginDlgMgrCheckboxBlockFactory::~TPluginDlgMgrCheckboxBlockFactory() {
  TPluginLiveBlock<TPluginDlgMgrCheckboxBlockFactory>::Reset(this);
}

std::shared_ptr<IPluginCheckbox> TPluginDlgMgrCheckboxBlockFactory::CreateControl() {
  if (!FFormFactory)
    throw EVelmiraError(QStringLiteral("No form factory is registered"));
  return FFormFactory->CreateCheckbox();
}
