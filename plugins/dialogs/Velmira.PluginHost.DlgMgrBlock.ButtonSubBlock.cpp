/*
 * Lets a plug-in make and drive push buttons through a table of C function pointers. The
 * constructor fills the table with static entries and then registers the factory as the live one;
 * the destructor withdraws it. The entries have no object of their own: they reach a button
 * through its handle and receive the factory as an argument. Setters go through Set and getters
 * through On, and both end in DlgMgrControlEntry with the value to answer on failure.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ButtonSubBlock.h"

using TLiveButtons = TPluginLiveBlock<TPluginDlgMgrButtonBlockFactory>;

struct TPluginDlgMgrButtonEntries {
  using TFactory = TPluginDlgMgrButtonBlockFactory;

  // Fixes the factory and the control kind, so an entry gives just its name, handle, failure value
  // and work. As this is noexcept, an exception that got out of it would end the program rather
  // than cross into the plug-in's C code.
  template <class TResult, class TWork>
  static TResult On(const char* entry, const void* handle, TResult failure, TWork&& work) noexcept {
    return DlgMgrControlEntry<TFactory, IPluginButton>(entry, handle, failure, work);
  }
  // Gives work without a result a success answer: PLUGIN_TRUE is reached only after work has
  // returned, so a setter that throws does not report success.
  template <class TWork>
  static TPluginBool Set(const char* entry, const void* handle, TWork&& work) noexcept {
    return On(entry, handle, PLUGIN_FALSE, [&](IPluginButton& button, TFactory&) {
      work(button);
      return PLUGIN_TRUE;
    });
  }

  // The first lambda makes the button and the second captions it; without a form factory the first
  // throws, so there is no button to caption.
  static TPluginBool New(void** handle, void* form, const char16_t* caption) noexcept {
    return DlgMgrNew<TFactory>(
        handle, form,
        [](TFactory& self) {
          if (!self.FFormFactory)
            throw EVelmiraError(QStringLiteral("No form factory is registered"));
          return self.FFormFactory->CreateButton();
        },
        [&](IPluginButton& button) { button.SetCaption(PluginTextArgument(caption)); });
  }
  static TPluginBool Free(void** handle) noexcept { return DlgMgrFree<TFactory, IPluginButton>(handle); }
  static TPluginBool SetModalResult(void* handle, uint8_t result) noexcept {
    return Set("SetModalResult", handle, [&](IPluginButton& b) { b.SetModalResult(DlgMgrModalResult(result)); });
  }
  // The control takes its position as one point, so the other coordinate is read back first: at
  // (10, 20), SetTop with 50 sets (10, 50) and SetLeft with 50 sets (50, 20).
  static TPluginBool SetTop(void* handle, int32_t value) noexcept {
    return Set("SetTop", handle, [&](IPluginButton& b) { b.SetLocation(QPoint(b.GetLocation().x(), value)); });
  }
  static TPluginBool SetLeft(void* handle, int32_t value) noexcept {
    return Set("SetLeft", handle, [&](IPluginButton& b) { b.SetLocation(QPoint(value, b.GetLocation().y())); });
  }
  // Answers 0 on failure, the same as for a button of zero width.
  static int32_t GetWidth(void* handle) noexcept {
    return On("GetWidth", handle, int32_t(0), [](IPluginButton& b, TFactory&) { return int32_t(b.GetSize().width()); });
  }
  static TPluginBool SetWidth(void* handle, int32_t value) noexcept {
    return Set("SetWidth", handle, [&](IPluginButton& b) { b.SetSize(QSize(value, b.GetSize().height())); });
  }
  static TPluginBool GetEnabled(void* handle) noexcept {
    return On("GetEnabled", handle, PLUGIN_FALSE, [](IPluginButton& b, TFactory&) { return DlgMgrBool(b.GetEnabled()); });
  }
  // Any nonzero value enables the button, not just PLUGIN_TRUE.
  static TPluginBool SetEnabled(void* handle, TPluginBool value) noexcept {
    return Set("SetEnabled", handle, [&](IPluginButton& b) { b.SetEnabled(value != 0); });
  }
  static TPluginBool GetVisible(void* handle) noexcept {
    return On("GetVisible", handle, PLUGIN_FALSE, [](IPluginButton& b, TFactory&) { return DlgMgrBool(b.GetVisible()); });
  }
  static TPluginBool SetVisible(void* handle, TPluginBool value) noexcept {
    return Set("SetVisible", handle, [&](IPluginButton& b) { b.SetVisible(value != 0); });
  }
  static const char16_t* GetCaption(void* handle) noexcept {
    return On("GetCaption", handle, static_cast<const char16_t*>(nullptr),
              [](IPluginButton& b, TFactory& self) { return self.FStringBuffer->New(b.GetCaption()); });
  }
  static TPluginBool SetCaption(void* handle, const char16_t* caption) noexcept {
    return Set("SetCaption", handle, [&](IPluginButton& b) { b.SetCaption(PluginTextArgument(caption)); });
  }
  static TPluginBool SetClickHandler(void* handle, TDlgMgrEventProc proc) noexcept {
    return Set("SetClickHandler", handle, [&](IPluginButton& b) { b.SetClickHandler(DlgMgrClickHandler(proc)); });
  }
  static TPluginBool SetKeyHandler(void* handle, TDlgMgrKeyEventProc proc) noexcept {
    return Set("SetKeyHandler", handle, [&](IPluginButton& b) { b.SetKeyHandler(DlgMgrKeyHandler(proc)); });
  }
};

TPluginDlgMgrButtonBlockFactory::TPluginDlgMgrButtonBlockFactory(TPluginDlgMgrSession& session,
                                                                 std::shared_ptr<IPluginFormFactory> formFactory,
                                                                 std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)), FStringBuffer(std::move(stringBuffer)) {
  using E = TPluginDlgMgrButtonEntries;
  // The order is that of the table's fields; GetEnabled and GetVisible share a signature, so
  // exchanging them would still compile.
  FBlock = {1,
            &E::New,
            &E::Free,
            &E::SetModalResult,
            &E::SetTop,
            &E::SetLeft,
            &E::GetWidth,
            &E::SetWidth,
            &E::GetEnabled,
            &E::SetEnabled,
            &E::GetVisible,
            &E::SetVisible,
            &E::GetCaption,
            &E::SetCaption,
            &E::SetClickHandler,
            &E::SetKeyHandler};
  TLiveButtons::Set(this);
}

TPluginDlgMgrButtonBlockFactory::~TPluginDlgMgrButtonBlockFactory() { TLiveButtons::Reset(this); }
