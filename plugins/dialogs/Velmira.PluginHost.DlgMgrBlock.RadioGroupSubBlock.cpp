/*
 * Gives plug-ins a table of static functions for working with radio groups. The constructor fills
 * the table and then registers the factory in TPluginLiveBlock, where an entry finds it when the
 * plug-in calls; the destructor takes it out again. Only item handling is written here, the rest
 * being inherited from the shared control entries.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.RadioGroupSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

struct TPluginDlgMgrRadioGroupEntries : TPluginDlgMgrControlEntries<TPluginDlgMgrRadioGroupBlockFactory, IPluginRadioGroup> {
  using TFactory = TPluginDlgMgrRadioGroupBlockFactory;
  static int32_t GetItemIndex(void* handle) noexcept {
    // The failure value is one above the smallest int32_t, which keeps it apart from small
    // negative indexes such as -1.
    return On("GetItemIndex", handle, int32_t(-2147483647), [](IPluginRadioGroup& g, TFactory&) { return g.GetItemIndex(); });
  }
  static TPluginBool SetItemIndex(void* handle, int32_t index) noexcept {
    return Set("SetItemIndex", handle, [&](IPluginRadioGroup& g) { g.SetItemIndex(index); });
  }
  static TPluginBool AddItem(void* handle, const char16_t* caption) noexcept {
    // The caption is converted inside the work handed to Set, not in the body of this noexcept
    // function, where an exception would end the process.
    return Set("AddItem", handle, [&](IPluginRadioGroup& g) { g.AddItem(PluginTextArgument(caption)); });
  }
};

TPluginDlgMgrRadioGroupBlockFactory::TPluginDlgMgrRadioGroupBlockFactory(TPluginDlgMgrSession& session,
    std::shared_ptr<IPluginFormFactory> formFactory, std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
    : TPluginDlgMgrKindBlock(session, std::move(formFactory), std::move(stringBuffer)) {
  using E = TPluginDlgMgrRadioGroupEntries;
  // Filled by position: the order must match the record's declaration, and two entries of equal
  // signature could be swapped without a compile error.
  FBlock = {1,
            &E::New,
            &E::Free,
            &E::SetTop,
            &E::SetLeft,
            &E::SetWidth,
            &E::SetHeight,
            &E::GetEnabled,
            &E::SetEnabled,
            &E::GetVisible,
            &E::SetVisible,
            &E::GetItemIndex,
            &E::SetItemIndex,
            &E::SetCaption,
            &E::AddItem,
            &E::SetClickHandler,
            &E::SetPopupMenu};
  TPluginLiveBlock<TPluginDlgMgrRadioGroupBlockFactory>::Set(this);
}

TPluginDlgMgrRadioGroupBlockFactory::~TPluginDlgMgrRadioGroupBlockFactory() { TPluginLiveBlock<TPluginDlgMgrRadioGroupBlockFactory>::Reset(this); }
