#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.FileDialogSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

QString DlgMgrFilterText(const char16_t* text) {
  QString result = PluginTextArgument(text);
  result.remove(QLatin1Char('|'));
  result.remove(QChar(0));
  return result;
}

namespace {

template <class TFactory, class TDialog>
struct TPluginDlgMgrFileDialogEntries : TPluginDlgMgrControlEntries<TFactory, TDialog> {
  using TBase = TPluginDlgMgrControlEntries<TFactory, TDialog>;

  // Unlike the visual controls a file dialog needs no form: without one it stays on its own.
  static TPluginBool New(void** handle, void* form, const char16_t* caption) noexcept {
    return DlgMgrEntry<TFactory>("New", PLUGIN_FALSE, [&](TFactory& self) {
      RequireHandlePointer(handle);
      std::shared_ptr<TDialog> dialog = self.CreateControl();
      if (!dialog)
        throw EVelmiraError(QStringLiteral("The control was not made"));
      dialog->SetTitle(PluginTextArgument(caption));
      if (form)
        if (const std::shared_ptr<IPluginForm> parent = self.Session().template GetControl<IPluginForm>(form))
          parent->AddControl(dialog);
      *handle = TPluginDlgMgrSession::HandleOf(self.Session().AddControl(dialog));
      return DlgMgrBool(*handle != nullptr);
    });
  }
  static const char16_t* GetFileName(void* handle) noexcept {
    return TBase::On("GetFileName", handle, static_cast<const char16_t*>(nullptr),
                     [](TDialog& d, TFactory& self) { return self.Strings().New(d.GetFileName()); });
  }
  static TPluginBool SetFileName(void* handle, const char16_t* text) noexcept {
    return TBase::Set("SetFileName", handle, [&](TDialog& d) { d.SetFileName(PluginTextArgument(text)); });
  }
  static TPluginBool SetInitialDir(void* handle, const char16_t* text) noexcept {
    return TBase::Set("SetInitialDir", handle, [&](TDialog& d) { d.SetInitialDir(PluginTextArgument(text)); });
  }
  static TPluginBool SetDefaultExt(void* handle, const char16_t* text) noexcept {
    return TBase::Set("SetDefaultExt", handle, [&](TDialog& d) { d.SetDefaultExt(PluginTextArgument(text)); });
  }
  static TPluginBool AddExt(void* handle, const char16_t* caption, const char16_t* extension) noexcept {
    return TBase::Set("AddExt", handle,
                      [&](TDialog& d) { d.AddExt(DlgMgrFilterText(caption), DlgMgrFilterText(extension)); });
  }
  static TPluginBool Show(void* handle) noexcept {
    return TBase::On("Show", handle, PLUGIN_FALSE, [](TDialog& d, TFactory&) { return DlgMgrBool(d.Show()); });
  }

  template <class TBlock>
  static TBlock Block() {
    using E = TPluginDlgMgrFileDialogEntries;
    return {1, &E::New, &TBase::Free, &E::GetFileName, &E::SetFileName, &E::SetInitialDir, &E::SetDefaultExt,
            &E::AddExt, &E::Show};
  }
};

void RequireFormFactory(const std::shared_ptr<IPluginFormFactory>& factory) {
  if (!factory)
    throw EVelmiraError(QStringLiteral("No form factory is registered"));
}

}  // namespace

TPluginDlgMgrOpenDialogBlockFactory::TPluginDlgMgrOpenDialogBlockFactory(
    TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
    std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)), FStringBuffer(std::move(stringBuffer)) {
  FBlock = TPluginDlgMgrFileDialogEntries<TPluginDlgMgrOpenDialogBlockFactory, IPluginOpenDialog>::Block<
      TPluginDlgMgrOpenDialogBlock>();
  TPluginLiveBlock<TPluginDlgMgrOpenDialogBlockFactory>::Set(this);
}

TPluginDlgMgrOpenDialogBlockFactory::~TPluginDlgMgrOpenDialogBlockFactory() {
  TPluginLiveBlock<TPluginDlgMgrOpenDialogBlockFactory>::Reset(this);
}

std::shared_ptr<IPluginOpenDialog> TPluginDlgMgrOpenDialogBlockFactory::CreateControl() {
  RequireFormFactory(FFormFactory);
  return FFormFactory->CreateOpenDialog();
}

TPluginDlgMgrSaveDialogBlockFactory::TPluginDlgMgrSaveDialogBlockFactory(
    TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
    std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)), FStringBuffer(std::move(stringBuffer)) {
  FBlock = TPluginDlgMgrFileDialogEntries<TPluginDlgMgrSaveDialogBlockFactory, IPluginSaveDialog>::Block<
      TPluginDlgMgrSaveDialogBlock>();
  TPluginLiveBlock<TPluginDlgMgrSaveDialogBlockFactory>::Set(this);
}

TPluginDlgMgrSaveDialogBlockFactory::~TPluginDlgMgrSaveDialogBlockFactory() {
  TPluginLiveBlock<TPluginDlgMgrSaveDialogBlockFactory>::Reset(this);
}

std::shared_ptr<IPluginSaveDialog> TPluginDlgMgrSaveDialogBlockFactory::CreateControl() {
  RequireFormFactory(FFormFactory);
  return FFormFactory->CreateSaveDialog();
}
