/*
 * Gives a plug-in a table of functions for multi-line text fields, backed by an IPluginMemo.
 * Creation, placement, state and the popup menu use the inherited control entries; the line,
 * clipboard and text operations are added here. Text read back leaves through the string buffer
 * held by the base class. The constructor fills the table before filing the factory as the live
 * one.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.MemoSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

struct TPluginDlgMgrMemoEntries : TPluginDlgMgrControlEntries<TPluginDlgMgrMemoBlockFactory, IPluginMemo> {
  using TFactory = TPluginDlgMgrMemoBlockFactory;
  // Touches no memo: neither the handle nor the colour is read.
  static TPluginBool SetColor(void*, uint32_t) noexcept { return Ignored("SetColor"); }
  static TPluginBool SetReadOnly(void* handle, TPluginBool value) noexcept {
    return Set("SetReadOnly", handle, [&](IPluginMemo& m) { m.SetReadonly(value != 0); });
  }
  static TPluginBool SetWordWrap(void* handle, TPluginBool value) noexcept {
    return Set("SetWordWrap", handle, [&](IPluginMemo& m) { m.SetWordwrap(value != 0); });
  }
  static TPluginBool AddLine(void* handle, const char16_t* text) noexcept {
    return Set("AddLine", handle, [&](IPluginMemo& m) { m.AddLine(PluginTextArgument(text)); });
  }
  static TPluginBool ClearLines(void* handle) noexcept {
    return Set("ClearLines", handle, [](IPluginMemo& m) { m.ClearLines(); });
  }
  static TPluginBool CopyLines(void* handle) noexcept {
    return Set("CopyLines", handle, [](IPluginMemo& m) { m.CopyToClipboard(); });
  }
  static TPluginBool SelectAllLines(void* handle) noexcept {
    return Set("SelectAllLines", handle, [](IPluginMemo& m) { m.SelectAllLines(); });
  }
  static const char16_t* GetText(void* handle) noexcept {
    // The memo's text is handed to the host's string buffer, and the plug-in gets the pointer New
    // returns. StringBuffer() raises if the factory was built without a buffer, which the
    // constructor allows, so this entry depends on one while the others defined here do not.
    return On("GetText", handle, static_cast<const char16_t*>(nullptr),
              [](IPluginMemo& m, TFactory& self) { return self.StringBuffer().New(m.GetAllLines()); });
  }
};

TPluginDlgMgrMemoBlockFactory::TPluginDlgMgrMemoBlockFactory(TPluginDlgMgrSession& session,
    std::shared_ptr<IPluginFormFactory> formFactory, std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
    : TPluginDlgMgrKindBlock(session, std::move(formFactory), std::move(stringBuffer)) {
  using E = TPluginDlgMgrMemoEntries;
  // Must follow the record's field order. This record takes NewPlain as its creating entry and has
  // setters but no getters for position and size, so the label's list cannot be copied over.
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
            &E::SetColor,
            &E::SetReadOnly,
            &E::SetWordWrap,
            &E::AddLine,
            &E::ClearLines,
            &E::CopyLines,
            &E::SelectAllLines,
            &E::SetPopupMenu,
            &E::GetText};
  TPluginLiveBlock<TPluginDlgMgrMemoBlockFactory>::Set(this);
}

// Withdraws the factory before the base class releases the table, form factory and string buffer.
TPluginDlgMgrMemoBlockFactory::~TPluginDlgMgrMemoBlockFactory() { TPluginLiveBlock<TPluginDlgMgrMemoBlockFactory>::Reset(this); }
