/*
 * Turns C calls with an opaque handle into calls on a typed control. A kind's record derives from
 * the template, adds or hides entries, and its factory puts the addresses into a function table.
 * Getters go through On and setters through Set, which both end in DlgMgrControlEntry; creation
 * and release go through DlgMgrNew and DlgMgrFree. Every entry is static and noexcept, as a
 * plug-in calls it through a plain function pointer, and reports failure by its return value.
 */
#pragma once
// The entries that the control sub-blocks share, over the control kind TControl that the
// factory TFactory makes (CreateControl); a kind's record takes those it has.

#include "core/Core.Logging.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

// A member function of a class template is compiled only when it is used, so TControl needs just
// the operations behind the entries its table takes. A bevel, for example, has no SetCaption: its
// table can take NewPlain, but taking New would not compile.
template <class TFactory, class TControl>
struct TPluginDlgMgrControlEntries {
  template <class TResult, class TWork>
  static TResult On(const char* entry, const void* handle, TResult failure, TWork&& work) noexcept {
    return DlgMgrControlEntry<TFactory, TControl>(entry, handle, failure, work);
  }
  // Answers PLUGIN_TRUE once work has returned; PLUGIN_FALSE is the failure value handed to On.
  template <class TWork>
  static TPluginBool Set(const char* entry, const void* handle, TWork&& work) noexcept {
    return On(entry, handle, PLUGIN_FALSE, [&](TControl& control, TFactory&) {
      work(control);
      return PLUGIN_TRUE;
    });
  }

  // New of a captioned control.
  static TPluginBool New(void** handle, void* form, const char16_t* caption) noexcept {
    return DlgMgrNew<TFactory>(
        handle, form, [](TFactory& self) { return self.CreateControl(); },
        [&](TControl& control) { control.SetCaption(PluginTextArgument(caption)); });
  }
  static TPluginBool Free(void** handle) noexcept { return DlgMgrFree<TFactory, TControl>(handle); }
  // A failure also answers 0, which is a valid coordinate, so the caller cannot tell the two
  // apart.
  static int32_t GetTop(void* handle) noexcept {
    return On("GetTop", handle, int32_t(0), [](TControl& c, TFactory&) { return int32_t(c.GetLocation().y()); });
  }
  static TPluginBool SetTop(void* handle, int32_t value) noexcept {
    return Set("SetTop", handle, [&](TControl& c) { c.SetLocation(QPoint(c.GetLocation().x(), value)); });
  }
  static int32_t GetLeft(void* handle) noexcept {
    return On("GetLeft", handle, int32_t(0), [](TControl& c, TFactory&) { return int32_t(c.GetLocation().x()); });
  }
  static TPluginBool SetLeft(void* handle, int32_t value) noexcept {
    return Set("SetLeft", handle, [&](TControl& c) { c.SetLocation(QPoint(value, c.GetLocation().y())); });
  }
  static int32_t GetWidth(void* handle) noexcept {
    return On("GetWidth", handle, int32_t(0), [](TControl& c, TFactory&) { return int32_t(c.GetSize().width()); });
  }
  static int32_t GetHeight(void* handle) noexcept {
    return On("GetHeight", handle, int32_t(0), [](TControl& c, TFactory&) { return int32_t(c.GetSize().height()); });
  }
  // The size is set as a pair, so the other side is read back first: at 80 x 25, a width of 120
  // sets 120 x 25.
  static TPluginBool SetWidth(void* handle, int32_t value) noexcept {
    return Set("SetWidth", handle, [&](TControl& c) { c.SetSize(QSize(value, c.GetSize().height())); });
  }
  // This passes the current width to SetSize too, so on a kind where SetSize ends the automatic
  // width, such as a check box, setting just the height also stops the width from following the
  // caption.
  static TPluginBool SetHeight(void* handle, int32_t value) noexcept {
    return Set("SetHeight", handle, [&](TControl& c) { c.SetSize(QSize(c.GetSize().width(), value)); });
  }
  static TPluginBool GetChecked(void* handle) noexcept {
    return On("GetChecked", handle, PLUGIN_FALSE, [](TControl& c, TFactory&) { return DlgMgrBool(c.GetChecked()); });
  }
  // On a check box or radio button, a call that changes the state runs the click handler before it
  // returns, so the plug-in's callback runs inside its own call.
  static TPluginBool SetChecked(void* handle, TPluginBool value) noexcept {
    return Set("SetChecked", handle, [&](TControl& c) { c.SetChecked(value != 0); });
  }
  static TPluginBool GetEnabled(void* handle) noexcept {
    return On("GetEnabled", handle, PLUGIN_FALSE, [](TControl& c, TFactory&) { return DlgMgrBool(c.GetEnabled()); });
  }
  static TPluginBool SetEnabled(void* handle, TPluginBool value) noexcept {
    return Set("SetEnabled", handle, [&](TControl& c) { c.SetEnabled(value != 0); });
  }
  static TPluginBool GetVisible(void* handle) noexcept {
    return On("GetVisible", handle, PLUGIN_FALSE, [](TControl& c, TFactory&) { return DlgMgrBool(c.GetVisible()); });
  }
  static TPluginBool SetVisible(void* handle, TPluginBool value) noexcept {
    return Set("SetVisible", handle, [&](TControl& c) { c.SetVisible(value != 0); });
  }
  static TPluginBool SetClickHandler(void* handle, TDlgMgrEventProc proc) noexcept {
    return Set("SetClickHandler", handle, [&](TControl& c) { c.SetClickHandler(DlgMgrClickHandler(proc)); });
  }
  static TPluginBool SetCaption(void* handle, const char16_t* caption) noexcept {
    return Set("SetCaption", handle, [&](TControl& c) { c.SetCaption(PluginTextArgument(caption)); });
  }
  // Through the factory's StringBuffer.
  static const char16_t* GetCaption(void* handle) noexcept {
    return On("GetCaption", handle, static_cast<const char16_t*>(nullptr),
              [](TControl& c, TFactory& self) { return self.StringBuffer().New(c.GetCaption()); });
  }
  // New of a control without initial values.
  static TPluginBool NewPlain(void** handle, void* form) noexcept {
    return DlgMgrNew<TFactory>(
        handle, form, [](TFactory& self) { return self.CreateControl(); }, [](TControl&) {});
  }
  // A menu handle that names no control answers 0 without a line; one that names another kind
  // fails with the line.
  static TPluginBool SetPopupMenu(void* handle, void* menu) noexcept {
    // The menu is looked up before the handle, so a menu handle without a control answers 0 even
    // if the control's handle is bad as well.
    return DlgMgrEntry<TFactory>("SetPopupMenu", PLUGIN_FALSE, [&](TFactory& self) {
      const std::shared_ptr<IPluginControl> control = self.Session().template GetControl<IPluginControl>(menu);
      if (!control)
        return PLUGIN_FALSE;
      // The lookup above accepts any control kind; this cast gives null for one that is no popup
      // menu, which keeps the two failures apart.
      const auto popup = std::dynamic_pointer_cast<IPluginPopupMenu>(control);
      if (!popup)
        throw EVelmiraError(QStringLiteral("The control is no popup menu"));
      RequireControl<TControl>(self.Session(), handle)->SetPopupMenu(popup);
      return PLUGIN_TRUE;
    });
  }
  // An entry that changes nothing: one warning line, then 0.
  static TPluginBool Ignored(const char* entry) noexcept {
    // The function is noexcept, so an exception from logging must be swallowed here or it would
    // end the program.
    try {
      TLog<TFactory>::Warning(entry);
    } catch (...) {
    }
    return PLUGIN_FALSE;
  }
};
