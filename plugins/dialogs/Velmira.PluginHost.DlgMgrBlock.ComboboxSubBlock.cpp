/*
 * Gives a plug-in drop-down lists through a C function table. The list entries defined here turn
 * indexes and texts into IPluginCombobox calls, and the rest comes from the shared control
 * entries. Item texts go back through the factory's string buffer. The constructor fills the table
 * before it registers the factory, and the destructor withdraws it.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ComboboxSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

struct TPluginDlgMgrComboboxEntries
    : TPluginDlgMgrControlEntries<TPluginDlgMgrComboboxBlockFactory, IPluginCombobox> {
  using TSelf = TPluginDlgMgrComboboxBlockFactory;

  // Hides the shared New, which sets a caption; a combo box has none and starts without initial
  // values.
  static TPluginBool New(void** handle, void* form) noexcept {
    return DlgMgrNew<TSelf>(
        handle, form, [](TSelf& self) { return self.CreateControl(); }, [](IPluginCombobox&) {});
  }
  // -1 has two meanings here: nothing is selected, or the call failed.
  static int32_t GetItemIndex(void* handle) noexcept {
    return On("GetItemIndex", handle, int32_t(-1), [](IPluginCombobox& c, TSelf&) { return c.GetItemIndex(); });
  }
  // A call that changes the selection runs the changed handler before it returns, so a plug-in
  // that calls this from that handler re-enters it.
  static TPluginBool SetItemIndex(void* handle, int32_t index) noexcept {
    return Set("SetItemIndex", handle, [&](IPluginCombobox& c) { c.SetItemIndex(index); });
  }
  static const char16_t* GetItem(void* handle, int32_t index) noexcept {
    return On("GetItem", handle, static_cast<const char16_t*>(nullptr),
              [&](IPluginCombobox& c, TSelf& self) { return self.FStringBuffer->New(c.GetItem(index)); });
  }
  // Appends and does not replace: on a list of two texts, the new one gets index 2. That is why it
  // takes no index, unlike GetItem.
  static TPluginBool SetItem(void* handle, const char16_t* text) noexcept {
    return Set("SetItem", handle, [&](IPluginCombobox& c) { c.AddItem(PluginTextArgument(text)); });
  }
  // Failure is -1, so that 0 can mean an empty list.
  static int32_t GetItemCount(void* handle) noexcept {
    return On("GetItemCount", handle, int32_t(-1), [](IPluginCombobox& c, TSelf&) { return c.GetItemCount(); });
  }
  static TPluginBool SetChangedHandler(void* handle, TDlgMgrEventProc proc) noexcept {
    return Set("SetChangedHandler", handle, [&](IPluginCombobox& c) { c.SetChangedHandler(DlgMgrClickHandler(proc)); });
  }
};

TPluginDlgMgrComboboxBlockFactory::TPluginDlgMgrComboboxBlockFactory(
    TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
    std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
    : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)), FStringBuffer(std::move(stringBuffer)) {
  using E = TPluginDlgMgrComboboxEntries;
  // The table has GetHeight but no SetHeight, so a plug-in can read a combo box's height but not
  // set it here.
  FBlock = {1,
            &E::New,
            &E::Free,
            &E::GetTop,
            &E::SetTop,
            &E::GetLeft,
            &E::SetLeft,
            &E::GetWidth,
            &E::SetWidth,
            &E::GetHeight,
            &E::GetEnabled,
            &E::SetEnabled,
            &E::GetVisible,
            &E::SetVisible,
            &E::GetItemIndex,
            &E::SetItemIndex,
            &E::GetItem,
            &E::SetItem,
            &E::GetItemCount,
            &E::SetChangedHandler};
  TPluginLiveBlock<TPluginDlgMgrComboboxBlockFactory>::Set(this);
}

TPluginDlgMgrComboboxBlockFactory::~TPluginDlgMgrComboboxBlockFactory() {
  TPluginLiveBlock<TPluginDlgMgrComboboxBlockFactory>::Reset(this);
}

std::shared_ptr<IPluginCombobox> TPluginDlgMgrComboboxBlockFactory::CreateControl() {
  if (!FFormFactory)
    throw EVelmiraError(QStringLiteral("No form factory is registered"));
  return FFormFactory->CreateCombobox();
}
