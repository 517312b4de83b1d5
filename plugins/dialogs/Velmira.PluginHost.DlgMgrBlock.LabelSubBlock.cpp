/*
 * Gives a plug-in a table of functions for text labels, each a thin step from a handle and plain
 * values to a call on an IPluginLabel. New, Free, position, size, caption and the enabled and
 * visible states are inherited from the shared control entries, and what is special to labels is
 * added here. The base class holds the table, the form factory and the string buffer; the
 * constructor fills the table and then files the factory as the live one.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.LabelSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ControlEntries.h"

struct TPluginDlgMgrLabelEntries : TPluginDlgMgrControlEntries<TPluginDlgMgrLabelBlockFactory, IPluginLabel> {
  using TFactory = TPluginDlgMgrLabelBlockFactory;
  static TPluginBool SetAlignment(void* handle, int32_t code) noexcept {
    return Set("SetAlignment", handle, [&](IPluginLabel& l) { l.SetAlignment(DlgMgrTextAlignment(code)); });
  }
  static TPluginBool SetTransparent(void* handle, TPluginBool value) noexcept {
    return Set("SetTransparent", handle, [&](IPluginLabel& l) { l.SetTransparent(value != 0); });
  }
  // Handle and colour are both unnamed, so the label is not touched. Only the font colour can be
  // changed through this table.
  static TPluginBool SetColor(void*, uint32_t) noexcept { return Ignored("SetColor"); }
  static TPluginBool SetFontColor(void* handle, uint32_t color) noexcept {
    // The colour goes to the label as the number the plug-in gave, with no conversion here.
    return Set("SetFontColor", handle, [&](IPluginLabel& l) { l.SetFontColor(color); });
  }
  static TPluginBool SetAutoSize(void* handle, TPluginBool value) noexcept {
    return Set("SetAutoSize", handle, [&](IPluginLabel& l) { l.SetAutoSize(value != 0); });
  }
  static TPluginBool SetFontSize(void* handle, int32_t size) noexcept {
    return Set("SetFontSize", handle, [&](IPluginLabel& l) { l.SetFontSize(size); });
  }
  // The label keeps its styles as bits in one byte, so a single style is changed by reading the
  // byte, altering one bit and writing it back. Bold and italic therefore do not disturb each
  // other.
  static TPluginBool SetFontStyle(const char* entry, void* handle, TPluginFontStyle style, TPluginBool on) noexcept {
    return Set(entry, handle, [&](IPluginLabel& l) {
      const uint8_t styles = l.GetFontStyles();
      // For a style whose bit is 2: switching it on turns 5 into 7, and switching it off turns 7
      // back into 5. The outer casts are needed because the operators work on int, where the
      // inverted mask has high bits set.
      l.SetFontStyles(on != 0 ? uint8_t(styles | uint8_t(style)) : uint8_t(styles & ~uint8_t(style)));
    });
  }
  static TPluginBool SetFontBold(void* handle, TPluginBool on) noexcept {
    return SetFontStyle("SetFontBold", handle, TPluginFontStyle::Bold, on);
  }
  static TPluginBool SetFontItalic(void* handle, TPluginBool on) noexcept {
    return SetFontStyle("SetFontItalic", handle, TPluginFontStyle::Italic, on);
  }
  static TPluginBool SetWordWrap(void* handle, TPluginBool value) noexcept {
    return Set("SetWordWrap", handle, [&](IPluginLabel& l) { l.SetWordWrap(value != 0); });
  }
};

TPluginDlgMgrLabelBlockFactory::TPluginDlgMgrLabelBlockFactory(TPluginDlgMgrSession& session,
    std::shared_ptr<IPluginFormFactory> formFactory, std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
    : TPluginDlgMgrKindBlock(session, std::move(formFactory), std::move(stringBuffer)) {
  using E = TPluginDlgMgrLabelEntries;
  // Order must match the record field by field. Getters and setters alternate here, and two
  // exchanged entries of equal signature would go unnoticed by the compiler.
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
            &E::SetHeight,
            &E::GetEnabled,
            &E::SetEnabled,
            &E::GetVisible,
            &E::SetVisible,
            &E::SetCaption,
            &E::SetAlignment,
            &E::SetTransparent,
            &E::SetColor,
            &E::SetFontColor,
            &E::SetAutoSize,
            &E::SetFontSize,
            &E::SetFontBold,
            &E::SetFontItalic,
            &E::SetWordWrap};
  TPluginLiveBlock<TPluginDlgMgrLabelBlockFactory>::Set(this);
}

TPluginDlgMgrLabelBlockFactory::~TPluginDlgMgrLabelBlockFactory() { TPluginLiveBlock<TPluginDlgMgrLabelBlockFactory>::Reset(this); }
