#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.EditSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

struct TPluginDlgMgrEditEntries : TPluginDlgMgrControlEntries<TPluginDlgMgrEditBlockFactory, IPluginEdit> {
  using TFactory = TPluginDlgMgrEditBlockFactory;
  static TPluginBool NewEdit(void** handle, void* form, const char16_t* text) noexcept {
    return DlgMgrNew<TFactory>(
        handle, form, [](TFactory& self) { return self.CreateControl(); },
        [&](IPluginEdit& e) { e.SetText(PluginTextArgument(text)); });
  }
  static const char16_t* GetText(void* handle) noexcept {
    return On("GetCaption", handle, static_cast<const char16_t*>(nullptr),
              [](IPluginEdit& e, TFactory& self) { return self.StringBuffer().New(e.GetText()); });
  }
  static TPluginBool SetText(void* handle, const char16_t* text) noexcept {
    return Set("SetCaption", handle, [&](IPluginEdit& e) { e.SetText(PluginTextArgument(text)); });
  }
  static TPluginBool SetReadOnly(void* handle, TPluginBool value) noexcept {
    return Set("SetReadOnly", handle, [&](IPluginEdit& e) { e.SetReadOnly(value != 0); });
  }
  static TPluginBool SetChangedHandler(void* handle, TDlgMgrEventProc proc) noexcept {
    return Set("SetChangedHandler", handle, [&](IPluginEdit& e) { e.SetChangedHandler(DlgMgrClickHandler(proc)); });
  }
  static TPluginBool SetPasswordChar(void* handle, const char16_t* mask) noexcept {
    return Set("SetPasswordChar", handle, [&](IPluginEdit& e) { e.SetPasswordChar(PluginTextArgument(mask)); });
  }
  static TPluginBool SetInputMode(void* handle, int32_t mode) noexcept {
    return Set("SetInputMode", handle, [&](IPluginEdit& e) { e.SetInputMode(DlgMgrInputMode(mode)); });
  }
  static TPluginBool SetMaxLength(void* handle, int32_t length) noexcept {
    return Set("SetMaxLength", handle, [&](IPluginEdit& e) { e.SetMaxLength(length); });
  }
};

TPluginDlgMgrEditBlockFactory::TPluginDlgMgrEditBlockFactory(TPluginDlgMgrSession& session,
    std::shared_ptr<IPluginFormFactory> formFactory, std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
    : TPluginDlgMgrKindBlock(session, std::move(formFactory), std::move(stringBuffer)) {
  using E = TPluginDlgMgrEditEntries;
  FBlock = {1,
            &E::NewEdit,
            &E::Free,
            &E::SetTop,
            &E::SetLeft,
            &E::SetWidth,
            &E::GetEnabled,
            &E::SetEnabled,
            &E::GetVisible,
            &E::SetVisible,
            &E::GetText,
            &E::SetText,
            &E::SetReadOnly,
            &E::SetChangedHandler,
            &E::SetPopupMenu,
            &E::SetPasswordChar,
            &E::SetInputMode,
            &E::SetMaxLength};
  TPluginLiveBlock<TPluginDlgMgrEditBlockFactory>::Set(this);
}

TPluginDlgMgrEditBlockFactory::~TPluginDlgMgrEditBlockFactory() { TPluginLiveBlock<TPluginDlgMgrEditBlockFactory>::Reset(this); }
