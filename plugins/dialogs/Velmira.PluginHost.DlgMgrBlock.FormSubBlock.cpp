#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.FormSubBlock.h"

using TLiveForms = TPluginLiveBlock<TPluginDlgMgrFormBlockFactory>;

struct TPluginDlgMgrFormEntries {
  using TFactory = TPluginDlgMgrFormBlockFactory;

  template <class TResult, class TWork>
  static TResult On(const char* entry, const void* handle, TResult failure, TWork&& work) noexcept {
    return DlgMgrControlEntry<TFactory, IPluginForm>(entry, handle, failure,
                                                     [&](IPluginForm& form, TFactory&) { return work(form); });
  }
  template <class TWork>
  static TPluginBool Set(const char* entry, const void* handle, TWork&& work) noexcept {
    return On(entry, handle, PLUGIN_FALSE, [&](IPluginForm& form) {
      work(form);
      return PLUGIN_TRUE;
    });
  }
  template <class TResult>
  static TResult Deprecated(const char* entry, TResult value) noexcept {
    return DlgMgrDeprecated<TFactory>(entry, false, value);
  }

  static TPluginBool New(void** handle, const char16_t* caption) noexcept {
    return DlgMgrEntry<TFactory>("New", PLUGIN_FALSE, [&](TFactory& self) {
      RequireHandlePointer(handle);
      if (!self.FFormFactory)
        throw EVelmiraError(QStringLiteral("No form factory is registered"));
      const QString title = PluginTextArgument(caption);
      const std::shared_ptr<IPluginForm> form = self.FFormFactory->CreateForm();
      if (!form)
        throw EVelmiraError(QStringLiteral("The form was not made"));
      form->SetTitle(title);
      *handle = TPluginDlgMgrSession::HandleOf(self.Session().AddControl(form));
      return PLUGIN_TRUE;
    });
  }
  static TPluginBool Free(void** handle) noexcept { return DlgMgrFree<TFactory, IPluginForm>(handle); }
  static TPluginBool Show(void* handle) noexcept {
    return On("Show", handle, PLUGIN_FALSE, [](IPluginForm& form) { return DlgMgrBool(form.ShowModal()); });
  }
  static int32_t ShowEx(void*, int32_t) noexcept { return Deprecated("ShowEx", int32_t(-1)); }
  static TPluginBool Hide(void** handle) noexcept {
    return DlgMgrEntry<TFactory>("Hide", PLUGIN_FALSE, [&](TFactory& self) {
      RequireHandlePointer(handle);
      RequireControl<IPluginForm>(self.Session(), *handle)->Hide();
      return PLUGIN_TRUE;
    });
  }
  static TPluginBool SetCentered(void* handle) noexcept {
    return Set("SetCentered", handle, [](IPluginForm& f) { f.Center(); });
  }
  static TPluginBool SetCaption(void* handle, const char16_t* caption) noexcept {
    return Set("SetCaption", handle, [&](IPluginForm& f) { f.SetTitle(PluginTextArgument(caption)); });
  }
  static TPluginBool SetLeft(void* handle, int32_t value) noexcept {
    return Set("SetLeft", handle, [&](IPluginForm& f) { f.SetLocation(QPoint(value, f.GetLocation().y())); });
  }
  static TPluginBool SetTop(void* handle, int32_t value) noexcept {
    return Set("SetTop", handle, [&](IPluginForm& f) { f.SetLocation(QPoint(f.GetLocation().x(), value)); });
  }
  static TPluginBool SetHeight(void* handle, int32_t value) noexcept {
    return Set("SetHeight", handle, [&](IPluginForm& f) { f.SetSize(QSize(f.GetSize().width(), value)); });
  }
  static TPluginBool SetWidth(void* handle, int32_t value) noexcept {
    return Set("SetWidth", handle, [&](IPluginForm& f) { f.SetSize(QSize(value, f.GetSize().height())); });
  }
  static TPluginBool GetEnabled(void* handle) noexcept {
    return On("GetEnabled", handle, PLUGIN_FALSE, [](IPluginForm& f) { return DlgMgrBool(f.GetEnabled()); });
  }
  static TPluginBool SetEnabled(void* handle, TPluginBool value) noexcept {
    return Set("SetEnabled", handle, [&](IPluginForm& f) { f.SetEnabled(value != 0); });
  }
  static TPluginBool GetKeyInquiry(void*) noexcept { return Deprecated("GetKeyInquiry", PLUGIN_FALSE); }
  static TPluginBool SetKeyInquiry(void*, TPluginBool) noexcept { return Deprecated("SetKeyInquiry", PLUGIN_FALSE); }
  // An unknown menu changes nothing and answers 0 without a line.
  static TPluginBool SetPopupMenu(void* handle, void* menuHandle) noexcept {
    return DlgMgrEntry<TFactory>("SetPopupMenu", PLUGIN_FALSE, [&](TFactory& self) {
      const std::shared_ptr<IPluginPopupMenu> menu = self.Session().GetControl<IPluginPopupMenu>(menuHandle);
      if (!menu)
        return PLUGIN_FALSE;
      RequireControl<IPluginForm>(self.Session(), handle)->SetPopupMenu(menu);
      return PLUGIN_TRUE;
    });
  }
  static int32_t GetHandle(void*) noexcept { return Deprecated("GetHandle", int32_t(-1)); }
  static TPluginBool SetKeyHandler(void* handle, TDlgMgrKeyEventProc proc) noexcept {
    return Set("SetKeyHandler", handle, [&](IPluginForm& f) { f.SetKeyHandler(DlgMgrKeyHandler(proc)); });
  }
  static TDMColor GetColor(void* handle) noexcept {
    return On("GetColor", handle, TDMColor{0, 0, 0}, [](IPluginForm& f) { return DlgMgrColorFromARGB(f.GetColor()); });
  }
  static TPluginBool SetColor(void* handle, TDMColor color) noexcept {
    return Set("SetColor", handle, [&](IPluginForm& f) { f.SetColor(DlgMgrColorToARGB(color)); });
  }
  static int32_t GetHeight(void* handle) noexcept {
    return On("GetHeight", handle, int32_t(-1), [](IPluginForm& f) { return int32_t(f.GetSize().height()); });
  }
  static int32_t GetWidth(void* handle) noexcept {
    return On("GetWidth", handle, int32_t(-1), [](IPluginForm& f) { return int32_t(f.GetSize().width()); });
  }
  static int32_t GetLeft(void* handle) noexcept {
    return On("GetLeft", handle, int32_t(-1), [](IPluginForm& f) { return int32_t(f.GetLocation().x()); });
  }
  static int32_t GetTop(void* handle) noexcept {
    return On("GetTop", handle, int32_t(-1), [](IPluginForm& f) { return int32_t(f.GetLocation().y()); });
  }
  static TDMRect GetBounds(void* handle) noexcept {
    return On("GetBounds", handle, TDMRect{0, 0, 0, 0}, [](IPluginForm& f) {
      const QPoint at = f.GetLocation();
      const QSize size = f.GetSize();
      return TDMRect{at.x(), at.y(), at.x() + size.width(), at.y() + size.height()};
    });
  }
  static TPluginBool SetFullMouseCapture(void* handle, TPluginBool value) noexcept {
    return Set("SetFullMouseCapture", handle, [&](IPluginForm& f) { f.SetExtendedMouseCapture(value != 0); });
  }
  static TPluginBool SetMouseDownHandler(void* handle, TDlgMgrMouseEventProc proc) noexcept {
    return Set("SetMouseDownHandler", handle, [&](IPluginForm& f) { f.SetMouseDownHandler(DlgMgrMouseHandler(proc)); });
  }
  static TPluginBool SetMouseMoveHandler(void* handle, TDlgMgrMouseEventProc proc) noexcept {
    return Set("SetMouseMoveHandler", handle, [&](IPluginForm& f) { f.SetMouseMoveHandler(DlgMgrMouseHandler(proc)); });
  }
  static TPluginBool SetMouseUpHandler(void* handle, TDlgMgrMouseEventProc proc) noexcept {
    return Set("SetMouseUpHandler", handle, [&](IPluginForm& f) { f.SetMouseUpHandler(DlgMgrMouseHandler(proc)); });
  }
  static TPluginBool SetCursor(void* handle, int32_t cursor) noexcept {
    return Set("SetCursor", handle, [&](IPluginForm& f) { f.SetCursor(DlgMgrCursor(cursor)); });
  }
  static TPluginBool SetOutsideCursor(void* handle, int32_t cursor) noexcept {
    return Set("SetOutsideCursor", handle, [&](IPluginForm& f) { f.SetOutsideCursor(DlgMgrCursor(cursor)); });
  }
  static TPluginBool Update(void*) noexcept { return DlgMgrDeprecated<TFactory>("Update", true, PLUGIN_FALSE); }
};

TPluginDlgMgrFormBlockFactory::TPluginDlgMgrFormBlockFactory(TPluginDlgMgrSession& session,
                                                             std::shared_ptr<IPluginFormFactory> formFactory)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)) {
  using E = TPluginDlgMgrFormEntries;
  FBlock = {1,
            &E::New,
            &E::Free,
            &E::Show,
            &E::ShowEx,
            &E::Hide,
            &E::SetCentered,
            &E::SetCaption,
            &E::SetLeft,
            &E::SetTop,
            &E::SetHeight,
            &E::SetWidth,
            &E::GetEnabled,
            &E::SetEnabled,
            &E::GetKeyInquiry,
            &E::SetKeyInquiry,
            &E::SetPopupMenu,
            &E::GetHandle,
            &E::SetKeyHandler,
            &E::GetColor,
            &E::SetColor,
            &E::GetHeight,
            &E::GetWidth,
            &E::GetLeft,
            &E::GetTop,
            &E::GetBounds,
            &E::SetFullMouseCapture,
            &E::SetMouseDownHandler,
            &E::SetMouseMoveHandler,
            &E::SetMouseUpHandler,
            &E::SetCursor,
            &E::SetOutsideCursor,
            &E::Update};
  TLiveForms::Set(this);
}

TPluginDlgMgrFormBlockFactory::~TPluginDlgMgrFormBlockFactory() { TLiveForms::Reset(this); }
