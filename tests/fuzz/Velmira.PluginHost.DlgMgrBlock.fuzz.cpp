// The dialog-manager block as a hostile library uses it: the input is a series of calls of the
// form, popup-menu, button, check-box, radio-button, track-bar, number-field and misc entries (a selector byte, then handles, numbers and texts as
// tests/fuzz/PluginFuzzCalls.h reads them). A handle is null, a garbage number, one the block
// handed out (live, freed, or of another kind) or a pointer-sized pattern that is no ID. Out
// pointers may be null. Whatever the calls, each answers one of its entry's values, and
// clearing the session releases every control exactly once. The user-input callbacks given
// to forms, buttons and menus may throw or change the floating-point state; once the calls
// are made, every handler the controls hold is fired as the window fires them, and the
// thread's floating-point state must come back unchanged.

#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/fuzz/PluginFuzzCalls.h"
#include "tests/plugins/dialogs/DlgMgrFakeControls.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace DlgMgrBlockFuzz {

using namespace DlgMgrFakes;

struct TFuzzState {
  TPluginDlgMgrBlock* Block;
  TPluginFuzzCalls* Calls;
  std::vector<void*> Handles;

  void* Handle() {
    const uint8_t kind = Calls->Byte();
    switch (kind % 5) {
      case 0: return nullptr;
      case 1: return reinterpret_cast<void*>(intptr_t(int32_t(Calls->Number())));
      case 2: return reinterpret_cast<void*>((intptr_t(Calls->Number()) << 32) | intptr_t(Calls->Number()));
      default: return Handles.empty() ? nullptr : Handles[Calls->Byte() % Handles.size()];
    }
  }
  // An out-handle variable, or null.
  void** Out(void*& variable) {
    variable = Handle();
    return Calls->Byte() % 8 == 0 ? nullptr : &variable;
  }
  void Keep(void* handle) {
    if (handle)
      Handles.push_back(handle);
  }
  int32_t Int() { return int32_t(Calls->Number()); }
};

void Count() {}
void Mouse(int32_t, int32_t, int32_t) {}
void Key(int32_t, int32_t) {}

// Callbacks of a badly behaved library.
void Throwing() { throw std::runtime_error("callback failed"); }
void ChangeFPU() {
  std::fesetround(FE_UPWARD);
  feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
}
void ThrowingMouse(int32_t, int32_t, int32_t) { Throwing(); }
void ChangeFPUMouse(int32_t, int32_t, int32_t) { ChangeFPU(); }
void ThrowingKey(int32_t, int32_t) { Throwing(); }
void ChangeFPUKey(int32_t, int32_t) { ChangeFPU(); }

// None, a plain one, one that throws or one that changes the floating-point state.
template <class TProc>
TProc* Pick(uint8_t byte, TProc* plain, TProc* throwing, TProc* fpu) {
  switch (byte % 4) {
    case 0: return nullptr;
    case 1: return plain;
    case 2: return throwing;
    default: return fpu;
  }
}
TDlgMgrEventProc Event(uint8_t byte) { return Pick<void()>(byte, &Count, &Throwing, &ChangeFPU); }
TDlgMgrMouseEventProc MouseEvent(uint8_t byte) {
  return Pick<void(int32_t, int32_t, int32_t)>(byte, &Mouse, &ThrowingMouse, &ChangeFPUMouse);
}
TDlgMgrKeyEventProc KeyEvent(uint8_t byte) {
  return Pick<void(int32_t, int32_t)>(byte, &Key, &ThrowingKey, &ChangeFPUKey);
}

bool IsBool(int32_t v) { return v == 0 || v == -1; }

void Check(bool ok) {
  if (!ok)
    std::abort();
}

void Call(TFuzzState& s) {
  TPluginDlgMgrFormBlock& form = *s.Block->FormBlock;
  TPluginDlgMgrPopupMenuBlock& menu = *s.Block->PopupMenuBlock;
  TPluginDlgMgrButtonBlock& button = *s.Block->ButtonBlock;
  TPluginDlgMgrMiscBlock& misc = *s.Block->MiscBlock;
  TPluginDlgMgrCheckBoxBlock& check = *s.Block->CheckBoxBlock;
  TPluginDlgMgrRadioButtonBlock& radio = *s.Block->RadioButtonBlock;
  TPluginDlgMgrTrackBarEditBlock& bar = *s.Block->TrackBarEditBlock;
  TPluginFuzzCalls& c = *s.Calls;
  void* v = nullptr;
  switch (c.Byte() % 32) {
    case 0: {
      void** out = s.Out(v);
      const char16_t* caption = c.Text();
      Check(IsBool(form.New(out, caption)));
      if (out)
        s.Keep(*out);
      break;
    }
    case 1: Check(IsBool(form.Free(s.Out(v)))); break;
    case 2: Check(IsBool(form.Show(s.Handle()))); break;
    case 3: Check(IsBool(form.Hide(s.Out(v)))); break;
    case 4: {
      void* h = s.Handle();
      Check(IsBool(form.SetCaption(h, c.Text())));
      break;
    }
    case 5: {
      void* h = s.Handle();
      const int32_t value = s.Int();
      switch (c.Byte() % 4) {
        case 0: Check(IsBool(form.SetLeft(h, value))); break;
        case 1: Check(IsBool(form.SetTop(h, value))); break;
        case 2: Check(IsBool(form.SetWidth(h, value))); break;
        default: Check(IsBool(form.SetHeight(h, value))); break;
      }
      break;
    }
    case 6: {
      void* h = s.Handle();
      form.GetWidth(h);
      form.GetBounds(h);
      form.GetColor(h);
      Check(IsBool(form.SetColor(h, TDMColor{c.Byte(), c.Byte(), c.Byte()})));
      break;
    }
    case 7: {
      void* h = s.Handle();
      Check(IsBool(form.SetPopupMenu(h, s.Handle())));
      break;
    }
    case 8: {
      void* h = s.Handle();
      const uint8_t set = c.Byte();
      Check(IsBool(form.SetMouseDownHandler(h, MouseEvent(set))));
      Check(IsBool(form.SetKeyHandler(h, KeyEvent(set))));
      Check(IsBool(form.SetCursor(h, s.Int())));
      Check(IsBool(form.SetOutsideCursor(h, s.Int())));
      Check(IsBool(form.SetFullMouseCapture(h, s.Int())));
      break;
    }
    case 9: {
      void** out = s.Out(v);
      void* parent = s.Handle();
      Check(IsBool(menu.New(out, parent)));
      if (out)
        s.Keep(*out);
      break;
    }
    case 10: Check(IsBool(menu.Free(s.Out(v)))); break;
    case 11: {
      void** out = s.Out(v);
      const char16_t* caption = c.Text();
      Check(menu.AddMenuItem(out, caption, Event(c.Byte())) >= -1);
      break;
    }
    case 12: Check(menu.AddMenuSeparator(s.Out(v)) >= -1); break;
    case 13: {
      void** out = s.Out(v);
      const int32_t index = s.Int();
      Check(IsBool(menu.GetMenuItemEnabled(out, index)));
      Check(IsBool(menu.SetMenuItemVisible(out, index, s.Int())));
      Check(menu.GetMenuItemCount(out) >= 0);
      break;
    }
    case 14: Check(IsBool(menu.SetPopupHandler(s.Handle(), Event(c.Byte())))); break;
    case 15: {
      void** out = s.Out(v);
      void* parent = s.Handle();
      Check(IsBool(button.New(out, parent, c.Text())));
      if (out)
        s.Keep(*out);
      break;
    }
    case 16: Check(IsBool(button.Free(s.Out(v)))); break;
    case 17: {
      void* h = s.Handle();
      Check(IsBool(button.SetModalResult(h, c.Byte())));
      Check(IsBool(button.SetWidth(h, s.Int())));
      Check(IsBool(button.SetLeft(h, s.Int())));
      button.GetWidth(h);
      break;
    }
    case 18: {
      void* h = s.Handle();
      Check(IsBool(button.SetCaption(h, c.Text())));
      const char16_t* caption = button.GetCaption(h);
      if (caption)
        QString::fromUtf16(caption);
      break;
    }
    case 19: {
      void* h = s.Handle();
      Check(IsBool(button.SetClickHandler(h, Event(c.Byte()))));
      Check(IsBool(button.SetKeyHandler(h, KeyEvent(c.Byte()))));
      Check(IsBool(button.GetVisible(h)));
      break;
    }
    case 20: Check(IsBool(misc.SetDebugMode(s.Int()))); break;
    case 21: Check(misc.GetActiveStyle() == 0 || misc.GetActiveStyle() == 1); break;
    case 22: {
      // An entry of a kind not made yet.
      auto entry = reinterpret_cast<intptr_t (*)()>(s.Block->LabelBlock->Entries[c.Byte() % 23]);
      Check(entry() == 0);
      break;
    }
    case 23: {
      void** out = s.Out(v);
      void* parent = s.Handle();
      const char16_t* caption = c.Text();
      Check(IsBool(c.Byte() % 2 ? check.New(out, parent, caption) : radio.New(out, parent, caption)));
      if (out)
        s.Keep(*out);
      break;
    }
    case 24: Check(IsBool(c.Byte() % 2 ? check.Free(s.Out(v)) : radio.Free(s.Out(v)))); break;
    case 25: {
      void* h = s.Handle();
      const int32_t value = s.Int();
      switch (c.Byte() % 6) {
        case 0: Check(IsBool(check.SetChecked(h, value))); break;
        case 1: Check(IsBool(radio.SetChecked(h, value))); break;
        case 2: Check(IsBool(check.SetHeight(h, value)) && IsBool(check.SetLeft(h, value))); break;
        case 3:
          if (radio.SetTop(h, value))
            Check(radio.GetTop(h) == value && IsBool(radio.GetChecked(h)));
          break;
        case 4: Check(IsBool(check.SetClickHandler(h, c.Byte() % 2 ? &Count : nullptr))); break;
        default: Check(IsBool(radio.SetClickHandler(h, c.Byte() % 2 ? &Count : nullptr))); break;
      }
      break;
    }
    case 26: {
      void* h = s.Handle();
      Check(IsBool(check.SetCaption(h, c.Text())));
      const char16_t* caption = check.GetCaption(h);
      Check(caption == nullptr || IsBool(check.GetChecked(h)));
      check.GetWidth(h);
      Check(IsBool(radio.SetVisible(h, s.Int())) && IsBool(radio.GetEnabled(h)));
      break;
    }
    case 27: {
      void** out = s.Out(v);
      void* parent = s.Handle();
      const int32_t min = s.Int();
      const int32_t max = s.Int();
      const bool plain = c.Byte() % 2;
      Check(IsBool(plain ? s.Block->TrackBarBlock->New(out, parent, min, max) : bar.New(out, parent, min, max)));
      if (out)
        s.Keep(*out);
      break;
    }
    case 28: {
      // A handle the position cannot be set on gives the failure value when read.
      void* h = s.Handle();
      if (bar.SetPosition(h, s.Int()))
        bar.GetPosition(h);
      else
        Check(bar.GetPosition(h) == int32_t(0x80000001));
      Check(IsBool(bar.SetChangedHandler(h, c.Byte() % 2 ? &Count : nullptr)));
      Check(IsBool(bar.SetVislble(h, s.Int())) && IsBool(bar.SetWidth(h, s.Int())));
      Check(IsBool(s.Block->TrackBarBlock->SetPosition(h, s.Int())));
      break;
    }
    case 29: {
      void** out = s.Out(v);
      void* parent = s.Handle();
      const int32_t min = s.Int();
      const int32_t max = s.Int();
      TPluginBool made = 0;
      if (c.Byte() % 2) {
        made = s.Block->SpinEditBlock->New(out, parent, min, max);
      } else {
        // Any bit pattern, NaN and the infinities among them.
        made = s.Block->FloatSpinEditBlock->New(out, parent, std::bit_cast<float>(min), std::bit_cast<float>(max));
      }
      Check(IsBool(made));
      if (out)
        s.Keep(*out);
      break;
    }
    case 30: {
      void* h = s.Handle();
      const float value = std::bit_cast<float>(s.Int());
      TPluginDlgMgrFloatSpinEditBlock& real = *s.Block->FloatSpinEditBlock;
      Check(IsBool(real.SetValue(h, value)));
      const float read = real.GetValue(h);
      Check(std::isfinite(read));
      Check(IsBool(s.Block->SpinEditBlock->SetValue(h, s.Int())));
      s.Block->SpinEditBlock->GetValue(h);
      Check(IsBool(real.SetChangedHandler(h, c.Byte() % 2 ? &Count : nullptr)));
      break;
    }
    default: {
      const int32_t value = s.Int();
      Check(misc.DpiScaleValue(value) == value);
      break;
    }
  }
}

// The thread's floating-point modes: rounding, the exceptions that trap, and on x86-64 the
// SSE control bits (without the sticky status flags).
struct TFPUModes {
  int Rounding = std::fegetround();
  int Traps = fegetexcept();
#if defined(__x86_64__)
  unsigned Control = _mm_getcsr() & ~0x3Fu;
#else
  unsigned Control = 0;
#endif
  bool operator==(const TFPUModes&) const = default;
};

// Fires a handler as the window does; nothing escapes and the modes come back.
template <class TCall>
void FireGuarded(const TCall& call) {
  const TFPUModes before;
  InvokePluginHandler("Failed to invoke fuzzed handler", call);
  Check(TFPUModes() == before);
}

void FireAll(const TFakeFormFactory& forms) {
  if (const auto& form = forms.Form) {
    if (form->Key)
      FireGuarded([&] { form->Key(uint16_t('A'), Qt::ShiftModifier); });
    if (form->MouseDown)
      FireGuarded([&] { form->MouseDown(-65535, -65535, Qt::LeftButton); });
  }
  for (const auto& button : forms.Buttons) {
    if (button->Click)
      FireGuarded(button->Click);
    if (button->Key)
      FireGuarded([&] { button->Key(0x0D, Qt::ControlModifier); });
  }
  for (const auto& menu : forms.Menus) {
    if (menu->Popup)
      FireGuarded(menu->Popup);
    for (const auto& item : menu->Items)
      if (item.Handler)
        FireGuarded(item.Handler);
  }
}

}  // namespace DlgMgrBlockFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace DlgMgrBlockFuzz;
  auto forms = std::make_shared<TFakeFormFactory>();
  TPluginDlgMgrBlockFactory factory(std::make_shared<TFakeDialogs>(), std::make_shared<TPluginHostStringBuffer>(),
                                    {forms});
  factory.Initialize(nullptr);
  TPluginFuzzCalls calls(data, size);
  TFuzzState state{static_cast<TPluginDlgMgrBlock*>(factory.BlockPtr()), &calls, {}};
  std::vector<std::shared_ptr<TFakeForm>> formsMade;
  for (int32_t i = 0; i < 128 && !calls.AtEnd(); ++i) {
    Call(state);
    if (forms->Form && (formsMade.empty() || formsMade.back() != forms->Form))
      formsMade.push_back(forms->Form);
  }
  FireAll(*forms);
  factory.Clear();
  Check(factory.Session().ControlCount() == 0);
  for (const auto& form : formsMade)
    Check(form->Releases() == 1);
  for (const auto& menu : forms->Menus)
    Check(menu->Releases() == 1);
  for (const auto& button : forms->Buttons)
    Check(button->Releases() == 1);
  for (const auto& box : forms->Checkboxes)
    Check(box->Releases() == 1);
  for (const auto& radio : forms->RadioButtons)
    Check(radio->Releases() == 1);
  for (const auto& bar : forms->Trackbars)
    Check(bar->Releases() == 1);
  for (const auto& bar : forms->TrackbarEdits)
    Check(bar->Releases() == 1);
  for (const auto& edit : forms->SpinEdits)
    Check(edit->Releases() == 1);
  return 0;
}
