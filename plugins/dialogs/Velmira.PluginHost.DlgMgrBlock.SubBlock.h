#pragma once
// What the 26 sub-blocks of the dialog manager share: their ids (the field order of block
// 9999), the base of their factories, the guard every entry runs in, the lookup of handles and
// the value codes at the boundary.

#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/blocks/Velmira.PluginHost.BlockEntries.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Session.h"
#include "core/base/Core.Exception.h"
#include "plugins/velmira_plugin.h"

#include <array>
#include <cstdint>
#include <memory>

enum class TDlgMgrSubBlockId : int32_t {
  AngleEdit, Bevel, Button, Checkbox, ColorPanel, Combobox, Edit, FloatSpinEdit, Form, Image, Labl, Memo, Misc,
  OpenDialog, Panel, PreviewPanel, PopupMenu, RadioButton, RadioGroup, SaveDialog, SpeedButton, SpinEdit, TrackBar,
  TrackBarEdit, ZoomablePreviewPanel, ListView
};
inline constexpr int32_t DlgMgrSubBlockCount = 26;

// The class name under which a sub-block's factory logs, by id.
const char* DlgMgrSubBlockFactoryName(TDlgMgrSubBlockId id);

class TPluginDlgMgrSubBlock {
public:
  explicit TPluginDlgMgrSubBlock(TPluginDlgMgrSession& session) : FSession(session) {}
  virtual ~TPluginDlgMgrSubBlock();
  TPluginDlgMgrSubBlock(const TPluginDlgMgrSubBlock&) = delete;
  TPluginDlgMgrSubBlock& operator=(const TPluginDlgMgrSubBlock&) = delete;

  // The sub-block record, complete from construction on.
  virtual void* BlockPtr() = 0;
  TPluginDlgMgrSession& Session() { return FSession; }

protected:
  TPluginDlgMgrSession& FSession;
};

// Runs entry `entry` of the sub-block whose factory is TFactory: the work gets the live factory;
// an exception is logged "{TFactory} entry: <message>" and `failure` answered.
template <class TFactory, class TResult, class TWork>
TResult DlgMgrEntry(const char* entry, TResult failure, TWork&& work) noexcept {
  return PluginBlockEntry<TFactory>(entry, failure, [&]() -> TResult { return work(TPluginLiveBlock<TFactory>::Get()); });
}

// Raises for a handle that names no live control of kind T.
[[noreturn]] void RaiseUnknownHandle(const void* handle);
template <class T>
std::shared_ptr<T> RequireControl(const TPluginDlgMgrSession& session, const void* handle) {
  std::shared_ptr<T> control = session.GetControl<T>(handle);
  if (!control)
    RaiseUnknownHandle(handle);
  return control;
}
// Raises for a null out-handle pointer.
void RequireHandlePointer(void* const* handle);

inline TPluginBool DlgMgrBool(bool value) { return value ? PLUGIN_TRUE : PLUGIN_FALSE; }

// Value codes.
uint32_t DlgMgrColorToARGB(TDMColor color);
TDMColor DlgMgrColorFromARGB(uint32_t argb);
int32_t DlgMgrShiftCode(Qt::KeyboardModifiers shift);
int32_t DlgMgrMouseButtonCode(Qt::MouseButton button);
TPluginCursor DlgMgrCursor(int32_t code);
TPluginModalResult DlgMgrModalResult(uint8_t code);
TPluginBevelSides DlgMgrBevelSides(int32_t code);
Qt::Alignment DlgMgrTextAlignment(int32_t code);
TPluginInputMode DlgMgrInputMode(int32_t code);

// The plug-in's callbacks as the controls' handlers; a null pointer makes a handler that does
// nothing. Each handler keeps its callback's library loaded while it lives.
TPluginClickHandler DlgMgrClickHandler(TDlgMgrEventProc proc);
TPluginKeyHandler DlgMgrKeyHandler(TDlgMgrKeyEventProc proc);
TPluginMouseHandler DlgMgrMouseHandler(TDlgMgrMouseEventProc proc);

// The common New of a control kind: `make` asks the form factory for the control, `init` sets
// its first values, the form adopts it and the session files it. An unknown parent form stores
// null and answers 0 without a line; on an exception the handle variable keeps its value.
template <class TFactory, class TMake, class TInit>
TPluginBool DlgMgrNew(void** handle, void* form, TMake&& make, TInit&& init) noexcept {
  return DlgMgrEntry<TFactory>("New", PLUGIN_FALSE, [&](TFactory& self) {
    RequireHandlePointer(handle);
    const std::shared_ptr<IPluginForm> parent = self.Session().template GetControl<IPluginForm>(form);
    if (!parent) {
      *handle = nullptr;
      return PLUGIN_FALSE;
    }
    auto control = make(self);
    if (!control)
      throw EVelmiraError(QStringLiteral("The control was not made"));
    init(*control);
    parent->AddControl(control);
    const int32_t id = self.Session().AddControl(control);
    *handle = TPluginDlgMgrSession::HandleOf(id);
    return DlgMgrBool(*handle != nullptr);
  });
}

// The common Free: an unknown or null handle is nothing to release (-1, no line); the control's
// Release raising answers 0 with the handle variable unchanged.
template <class TFactory, class TControl>
TPluginBool DlgMgrFree(void** handle) noexcept {
  return DlgMgrEntry<TFactory>("Free", PLUGIN_FALSE, [&](TFactory& self) {
    RequireHandlePointer(handle);
    const int32_t id = TPluginDlgMgrSession::GetControlID(*handle);
    if (const std::shared_ptr<TControl> control = self.Session().template GetControl<TControl>(id)) {
      self.Session().RemoveControl(id);
      control->Release();
    }
    *handle = nullptr;
    return PLUGIN_TRUE;
  });
}

// An entry that works on the control a handle names, as TControl.
template <class TFactory, class TControl, class TResult, class TWork>
TResult DlgMgrControlEntry(const char* entry, const void* handle, TResult failure, TWork&& work) noexcept {
  return DlgMgrEntry<TFactory>(entry, failure, [&](TFactory& self) -> TResult {
    return work(*RequireControl<TControl>(self.Session(), handle), self);
  });
}

// A deprecated entry: one line "{TFactory} <entry> (Deprecated)" at Error or Warning, then the
// fixed value.
template <class TFactory, class TResult>
TResult DlgMgrDeprecated(const char* entry, bool warning, TResult value) noexcept {
  try {
    const QString text = QLatin1String(entry) + QLatin1String(" (Deprecated)");
    if (warning)
      TLog<TFactory>::Warning(text);
    else
      TLog<TFactory>::Error(text);
  } catch (...) {
  }
  return value;
}
