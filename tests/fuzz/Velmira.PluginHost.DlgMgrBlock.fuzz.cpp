// The dialog-manager block as a hostile library uses it: the input is a series of calls of the
// form, popup-menu, button, check-box, radio-button, track-bar, number-field, combo-box, preview,
// bevel, panel, radio-group, speed-button, label, edit, memo and misc entries (a selector byte,
// then handles, numbers and texts as tests/fuzz/PluginFuzzCalls.h reads them). A handle is null,
// a garbage number, one the block handed out (live, freed, or of another kind) or a pointer-sized
// pattern that is no ID. Out pointers may be null. Whatever the calls, each answers one of its
// entry's values, and clearing the session releases every control exactly once. The user-input
// callbacks given to forms, buttons and menus may throw or change the floating-point state; once
// the calls are made, every handler the controls hold is fired as the window fires them, and the
// thread's floating-point state must come back unchanged.

#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/fuzz/PluginFuzzCalls.h"
#include "tests/plugins/dialogs/DlgMgrFakeControls.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace DlgMgrBlockFuzz {

using namespace DlgMgrFakes;

// What the calls made from one input share. Block and Calls are borrowed from the fuzz entry
// point, which outlives this state. Handles gathers what the New entries hand out and is never
// pruned, so later calls can pass a handle that has since been freed or that belongs to another
// kind of control.
struct TFuzzState {
  TPluginDlgMgrBlock* Block;
  TPluginFuzzCalls* Calls;
  std::vector<void*> Handles;

  // Kinds 3 and 4 both reuse a kept handle, so about two draws in five do. With three handles
  // kept, a first byte of 13 gives 13 % 5 = 3, and a second byte of 7 then picks Handles[7 % 3],
  // the second one. While nothing is kept the answer is null and the second byte is not read.
  void* Handle() {
    const uint8_t kind = Calls->Byte();
    switch (kind % 5) {
      case 0: return nullptr;
      // Going through int32_t extends the sign, so the number 0xFFFFFFFF becomes a pointer with
      // all bits set, not one with an empty upper half.
      case 1: return reinterpret_cast<void*>(intptr_t(int32_t(Calls->Number())));
      case 2: return reinterpret_cast<void*>((intptr_t(Calls->Number()) << 32) | intptr_t(Calls->Number()));
      default: return Handles.empty() ? nullptr : Handles[Calls->Byte() % Handles.size()];
    }
  }
  // An out-handle variable, or null.
  void** Out(void*& variable) {
    // The variable is filled even when null is returned, so the same bytes are used up either way.
    // The last byte decides: 16 gives null, 17 gives the address. The pointer refers to the
    // caller's variable, and callers must test it before reading through it.
    variable = Handle();
    return Calls->Byte() % 8 == 0 ? nullptr : &variable;
  }
  // Callers do not look at whether New succeeded: whatever it left in the variable is stored, null
  // excepted. A handle stored twice is only drawn more often.
  void Keep(void* handle) {
    if (handle)
      Handles.push_back(handle);
  }
  int32_t Int() { return int32_t(Calls->Number()); }
};

// The plain callbacks do nothing; they supply a valid address for each signature the handler
// entries take.
void Count() {}
void Mouse(int32_t, int32_t, int32_t) {}
void Key(int32_t, int32_t) {}

// Callbacks of a badly behaved library.
void Throwing() { throw std::runtime_error("callback failed"); }
// Leaves the thread rounding upward with three exceptions unmasked. If the modes were not put back
// after the callback, a later division by zero would raise SIGFPE in unrelated code.
void ChangeFPU() {
  std::fesetround(FE_UPWARD);
  feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
}
// The mouse and key variants wrap the two callbacks above in the signatures those handlers need,
// so each handler type can meet both kinds of misbehaviour.
void ThrowingMouse(int32_t, int32_t, int32_t) { Throwing(); }
void ChangeFPUMouse(int32_t, int32_t, int32_t) { ChangeFPU(); }
void ThrowingKey(int32_t, int32_t) { Throwing(); }
void ChangeFPUKey(int32_t, int32_t) { ChangeFPU(); }

// None, a plain one, one that throws or one that changes the floating-point state.
template <class TProc>
TProc* Pick(uint8_t byte, TProc* plain, TProc* throwing, TProc* fpu) {
  // A byte of 6 gives 6 % 4 = 2, the throwing one. The null case also lets a call put no handler
  // where an earlier call had set one.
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

// True is -1 in these entries, so an answer of 1 fails the check just as any other stray value
// does.
bool IsBool(int32_t v) { return v == 0 || v == -1; }

// A function and not assert, because the arguments contain the very calls being fuzzed and must
// still run in a build with NDEBUG.
void Check(bool ok) {
  if (!ok)
    std::abort();
}

// The combo box's entries: an index outside the list fails, a list never shrinks.
void CallCombobox(TFuzzState& s) {
  TPluginDlgMgrComboBoxBlock& combo = *s.Block->ComboBoxBlock;
  TPluginFuzzCalls& c = *s.Calls;
  void* v = nullptr;
  switch (c.Byte() % 4) {
    case 0: {
      void** out = s.Out(v);
      Check(IsBool(combo.New(out, s.Handle())));
      if (out)
        s.Keep(*out);
      break;
    }
    case 1: Check(IsBool(combo.Free(s.Out(v)))); break;
    case 2: {
      void* h = s.Handle();
      // A negative count means the handle gave no list, and the comparison below is then skipped.
      // Otherwise the count must hold or grow whether SetItem succeeded or failed: 3 before allows
      // 3 or 4 after, but not 2.
      const int32_t before = combo.GetItemCount(h);
      Check(IsBool(combo.SetItem(h, c.Text())));
      Check(before < 0 || combo.GetItemCount(h) >= before);
      // The index is any 32-bit number, so most draws lie outside the list. Converting the text
      // walks it to its terminator, which makes a sanitizer notice a buffer that is gone or
      // unterminated.
      const char16_t* text = combo.GetItem(h, s.Int());
      if (text)
        QString::fromUtf16(text);
      break;
    }
    default: {
      void* h = s.Handle();
      const int32_t index = s.Int();
      // Only a successful set has to read back the same index. After a refused one the check below
      // still applies, with -1 as the lowest answer allowed.
      if (combo.SetItemIndex(h, index))
        Check(combo.GetItemIndex(h) == index);
      Check(combo.GetItemIndex(h) >= -1);
      Check(IsBool(combo.SetChangedHandler(h, c.Byte() % 2 ? &Count : nullptr)));
      Check(IsBool(combo.SetVisible(h, s.Int())) && IsBool(combo.SetWidth(h, s.Int())));
      break;
    }
  }
}

// The preview panels' entries: garbage documents and layers, rows anywhere. Without a plug-in
// call no source is found, so every init fails; a row outside the surface is null.
void CallPreview(TFuzzState& s) {
  // The cases below pass one handle to both blocks, so each also meets panels that the other one
  // made.
  TPluginDlgMgrPreviewPanelBlock& plain = *s.Block->PreviewPanelBlock;
  TPluginDlgMgrZoomablePreviewPanelBlock& zoomable = *s.Block->ZoomablePreviewPanelBlock;
  TPluginFuzzCalls& c = *s.Calls;
  void* v = nullptr;
  switch (c.Byte() % 5) {
    case 0: {
      void** out = s.Out(v);
      void* parent = s.Handle();
      Check(IsBool(c.Byte() % 2 ? plain.New(out, parent) : zoomable.New(out, parent)));
      if (out)
        s.Keep(*out);
      break;
    }
    case 1: Check(IsBool(c.Byte() % 2 ? plain.Free(s.Out(v)) : zoomable.Free(s.Out(v)))); break;
    case 2: {
      // Each handle is drawn in a statement of its own, which fixes the order in which these input
      // bytes are used.
      void* h = s.Handle();
      auto* document = static_cast<pPluginDocumentObject>(s.Handle());
      auto* layer = static_cast<pPluginLayerObject>(s.Handle());
      // Document and layer are arbitrary handles cast to object pointers. The init has to fail
      // without following them, even when h is a live panel.
      Check(plain.PreviewInit(h, s.Int(), document, layer) == 0);
      Check(zoomable.PreviewInitEx(h, uint32_t(s.Int()), document, layer) == 0);
      break;
    }
    case 3: {
      void* h = s.Handle();
      const int32_t y = s.Int();
      const int32_t height = plain.GetPreviewHeight(h);
      // A negative height counts as 0, so every row is then outside. With a height of 200, rows -1
      // and 200 must give null from both blocks, while rows 0 to 199 are left unchecked, as either
      // answer may be right.
      if (y < 0 || y >= std::max(height, 0))
        Check(plain.GetPreviewScanLine(h, y) == nullptr && zoomable.GetBufferScanLine(h, y) == nullptr);
      Check(plain.GetPreviewWidth(h) >= -1);
      Check(IsBool(plain.PreviewReset(h)) && IsBool(zoomable.PreviewUpdate(h)));
      break;
    }
    default: {
      void* h = s.Handle();
      const int32_t value = s.Int();
      Check(IsBool(zoomable.SetZoom(h, value)));
      const int32_t zoom = zoomable.GetZoom(h);
      // SetZoom may have been given zero or a negative number, yet such a value must never come
      // back as the zoom; -1 is the one exception.
      Check(zoom == -1 || zoom >= 1);
      Check(IsBool(zoomable.SetDragMouseBtn(h, value)) && IsBool(plain.SetFlattenMode(h, value)));
      Check(IsBool(plain.SetCursor(h, value)) && IsBool(plain.SetColor(h, TDMColor{c.Byte(), c.Byte(), c.Byte()})));
      Check(IsBool(plain.SetChangedHandler(h, c.Byte() % 2 ? &Count : nullptr)));
      Check(IsBool(zoomable.SetMouseDownHandler(h, c.Byte() % 2 ? &Mouse : nullptr)));
      Check(IsBool(plain.SetPopupMenu(h, s.Handle())));
      // No window handle is given out, for a live panel either.
      Check(plain.GetHandle(h) == 0);
      break;
    }
  }
}

// Bevels, panels, radio groups, speed buttons, labels, edits and memos.
void NewOrFreeFramesAndTexts(TFuzzState& s) {
  TPluginDlgMgrBlock& b = *s.Block;
  TPluginFuzzCalls& c = *s.Calls;
  void* v = nullptr;
  void** out = s.Out(v);
  const uint8_t kind = c.Byte();
  // The lowest bit chooses between freeing and making, and the rest picks one of seven kinds. For
  // example 11 is odd and 11 / 2 = 5 frees an edit, while 10 makes one.
  if (kind % 2) {
    switch (kind / 2 % 7) {
      case 0: Check(IsBool(b.BevelBlock->Free(out))); break;
      case 1: Check(IsBool(b.PanelBlock->Free(out))); break;
      case 2: Check(IsBool(b.RadioGroupBlock->Free(out))); break;
      case 3: Check(IsBool(b.SpeedButtonBlock->Free(out))); break;
      case 4: Check(IsBool(b.LabelBlock->Free(out))); break;
      case 5: Check(IsBool(b.EditBlock->Free(out))); break;
      default: Check(IsBool(b.MemoBlock->Free(out))); break;
    }
    return;
  }
  // Parent and text are drawn for all seven kinds, including bevel, panel and memo, which take no
  // text. The bytes used therefore do not depend on the kind.
  void* parent = s.Handle();
  const char16_t* text = c.Text();
  switch (kind / 2 % 7) {
    case 0: Check(IsBool(b.BevelBlock->New(out, parent))); break;
    case 1: Check(IsBool(b.PanelBlock->New(out, parent))); break;
    case 2: Check(IsBool(b.RadioGroupBlock->New(out, parent, text))); break;
    case 3: Check(IsBool(b.SpeedButtonBlock->New(out, parent, text))); break;
    case 4: Check(IsBool(b.LabelBlock->New(out, parent, text))); break;
    case 5: Check(IsBool(b.EditBlock->New(out, parent, text))); break;
    default: Check(IsBool(b.MemoBlock->New(out, parent))); break;
  }
  if (out)
    s.Keep(*out);
}

void UseFramesAndTexts(TFuzzState& s) {
  TPluginDlgMgrBlock& b = *s.Block;
  TPluginFuzzCalls& c = *s.Calls;
  // The handle is drawn without regard to the case picked next, so a label's handle can reach the
  // memo entries. That is why most checks ask only for a valid answer and not for success.
  void* h = s.Handle();
  const int32_t value = s.Int();
  switch (c.Byte() % 12) {
    case 0:
      Check(IsBool(b.BevelBlock->SetStyle(h, value)) && IsBool(b.BevelBlock->SetWidth(h, value)));
      break;
    case 1:
      Check(IsBool(b.PanelBlock->SetBorderStyle(h, value)) && IsBool(b.PanelBlock->SetPopupMenu(h, s.Handle())));
      // When the color is refused, reading it must give black, not leftover bytes. After a
      // successful set the color is not compared.
      if (!b.PanelBlock->SetColor(h, TDMColor{c.Byte(), c.Byte(), c.Byte()})) {
        const TDMColor none = b.PanelBlock->GetColor(h);
        Check(none.R == 0 && none.G == 0 && none.B == 0);
      }
      break;
    case 2:
      Check(IsBool(b.RadioGroupBlock->AddItem(h, c.Text())));
      Check(IsBool(b.RadioGroupBlock->SetItemIndex(h, value)));
      Check(IsBool(b.RadioGroupBlock->SetClickHandler(h, c.Byte() % 2 ? &Count : nullptr)));
      break;
    case 3: {
      const int32_t index = b.RadioGroupBlock->GetItemIndex(h);
      // The second value equals int32_t(0x80000001), the number the track-bar check in Call
      // expects on failure. An answer of -1 would fail here.
      Check(index >= 0 || index == -2147483647);
      Check(IsBool(b.RadioGroupBlock->SetHeight(h, value)) && IsBool(b.RadioGroupBlock->SetPopupMenu(h, s.Handle())));
      break;
    }
    case 4:
      Check(IsBool(b.SpeedButtonBlock->SetGroupIndex(h, value)));
      Check(IsBool(b.SpeedButtonBlock->SetDownState(h, s.Int())) && IsBool(b.SpeedButtonBlock->GetDownState(h)));
      // Both answers are fixed: they must hold for a live speed button as well as for a bad
      // handle.
      Check(b.SpeedButtonBlock->GetFlatState(h) == -1 && b.SpeedButtonBlock->SetFlatState(h, value) == 0);
      break;
    case 5:
      // No plug-in call runs: no library to take glyphs from.
      Check(b.SpeedButtonBlock->LoadGlyphFromResEx(h, c.Byte(), uint32_t(value), uint32_t(s.Int())) == 0);
      Check(IsBool(b.SpeedButtonBlock->SetCaption(h, c.Text())));
      // The result is dropped here and in the other bare getter calls; these only have to return
      // without a fault.
      b.SpeedButtonBlock->GetCaption(h);
      break;
    case 6:
      Check(IsBool(b.LabelBlock->SetAlignment(h, value)) && IsBool(b.LabelBlock->SetFontBold(h, s.Int())));
      Check(IsBool(b.LabelBlock->SetFontSize(h, s.Int())) && b.LabelBlock->SetColor(h, uint32_t(value)) == 0);
      break;
    case 7:
      // The value covers the whole 32-bit range, so a set that reports success must not have
      // clamped it.
      if (b.LabelBlock->SetTop(h, value))
        Check(b.LabelBlock->GetTop(h) == value);
      Check(IsBool(b.LabelBlock->SetAutoSize(h, s.Int())) && IsBool(b.LabelBlock->SetCaption(h, c.Text())));
      break;
    case 8:
      Check(IsBool(b.EditBlock->SetCaption(h, c.Text())) && IsBool(b.EditBlock->SetInputMode(h, value)));
      Check(IsBool(b.EditBlock->SetChangedHandler(h, c.Byte() % 2 ? &Count : nullptr)));
      b.EditBlock->GetCaption(h);
      break;
    case 9:
      Check(IsBool(b.EditBlock->SetPasswordChar(h, c.Text())) && IsBool(b.EditBlock->SetMaxLength(h, value)));
      Check(IsBool(b.EditBlock->SetPopupMenu(h, s.Handle())));
      break;
    case 10:
      // AddLine runs before CopyLines, so a live memo has been offered text by the time its lines
      // are copied.
      Check(IsBool(b.MemoBlock->AddLine(h, c.Text())) && IsBool(b.MemoBlock->CopyLines(h)));
      Check(b.MemoBlock->SetColor(h, uint32_t(value)) == 0);
      b.MemoBlock->GetText(h);
      break;
    default:
      Check(IsBool(b.MemoBlock->ClearLines(h)) && IsBool(b.MemoBlock->SelectAllLines(h)));
      Check(IsBool(b.MemoBlock->SetPopupMenu(h, s.Handle())) && IsBool(b.MemoBlock->SetWordWrap(h, value)));
      break;
  }
}

// Makes one step of the series. Selectors 0 to 34 have cases and 35 falls to the default; 31 to 34
// pass on to the helpers above, which read a further selector of their own. Each entry uses a
// different number of bytes, so what a byte means depends on all the calls before it.
void Call(TFuzzState& s) {
  TPluginDlgMgrFormBlock& form = *s.Block->FormBlock;
  TPluginDlgMgrPopupMenuBlock& menu = *s.Block->PopupMenuBlock;
  TPluginDlgMgrButtonBlock& button = *s.Block->ButtonBlock;
  TPluginDlgMgrMiscBlock& misc = *s.Block->MiscBlock;
  TPluginDlgMgrCheckBoxBlock& check = *s.Block->CheckBoxBlock;
  TPluginDlgMgrRadioButtonBlock& radio = *s.Block->RadioButtonBlock;
  TPluginDlgMgrTrackBarEditBlock& bar = *s.Block->TrackBarEditBlock;
  TPluginFuzzCalls& c = *s.Calls;
  // Entries that take the address of a handle get this local, not the slot in Handles. Whatever
  // Free writes to it is lost on return, so the old handle stays in the list and can be used
  // again.
  void* v = nullptr;
  switch (c.Byte() % 36) {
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
      // The three reads run on whatever handle was drawn, before SetColor is tried on the same
      // one.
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
      // One byte picks both handlers, so they misbehave alike: a byte of 2 makes both throw and 3
      // makes both change the floating-point modes.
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
      // The count has no failure value of its own: a bad handle must still give 0 or more.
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
      // The caption is read after the set attempt, and null is a valid answer for a handle that is
      // no button.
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
      // Every kind's record is filled and of version 1, whatever ran before.
      const auto* fields = reinterpret_cast<const unsigned char*>(s.Block) + sizeof(int32_t);
      const unsigned char* sub = nullptr;
      // Sub-block pointers follow a 4-byte version, so on a 64-bit target the one at index 2
      // starts at offset 4 + 2 * 8 = 20. That is not a multiple of 8, hence the copy by memcpy
      // instead of a load through a pointer.
      std::memcpy(&sub, fields + sizeof(void*) * (c.Byte() % DlgMgrSubBlockCount), sizeof(sub));
      int32_t version = 0;
      // The test for null comes first, so the version is copied only from a real record; the comma
      // then compares the copied value.
      Check(sub != nullptr && (std::memcpy(&version, sub, sizeof(version)), version == 1));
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
          // A successful set shows that the handle is a live radio button, so its top must read
          // back exactly and its checked state must be a boolean.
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
      // The checked state is held to a boolean only when a caption came back. For other handles
      // its answer is left open.
      Check(caption == nullptr || IsBool(check.GetChecked(h)));
      check.GetWidth(h);
      // The handle just used as a check box now goes to the radio-button entries, which must cope
      // with the wrong kind.
      Check(IsBool(radio.SetVisible(h, s.Int())) && IsBool(radio.GetEnabled(h)));
      break;
    }
    case 27: {
      void** out = s.Out(v);
      void* parent = s.Handle();
      // The limits are neither ordered nor clamped, so min may be greater than max.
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
      // After a successful set the position is read but not compared with the number given. After
      // a refused one it must be int32_t(0x80000001), that is -2147483647.
      if (bar.SetPosition(h, s.Int()))
        bar.GetPosition(h);
      else
        Check(bar.GetPosition(h) == int32_t(0x80000001));
      Check(IsBool(bar.SetChangedHandler(h, c.Byte() % 2 ? &Count : nullptr)));
      Check(IsBool(bar.SetVislble(h, s.Int())) && IsBool(bar.SetWidth(h, s.Int())));
      // The handle was used with the track-bar edit entries so far; the plain track-bar block now
      // gets the same one.
      Check(IsBool(s.Block->TrackBarBlock->SetPosition(h, s.Int())));
      break;
    }
    case 29: {
      void** out = s.Out(v);
      void* parent = s.Handle();
      const int32_t min = s.Int();
      const int32_t max = s.Int();
      TPluginBool made = 0;
      // Both kinds use the same two numbers, either as integers or by their bits as floats:
      // 0x7F800000, for instance, becomes infinity.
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
      // NaN or an infinity may have been offered just above, and the handle may be dead, yet what
      // is read must be a finite number.
      Check(std::isfinite(read));
      Check(IsBool(s.Block->SpinEditBlock->SetValue(h, s.Int())));
      s.Block->SpinEditBlock->GetValue(h);
      Check(IsBool(real.SetChangedHandler(h, c.Byte() % 2 ? &Count : nullptr)));
      break;
    }
    case 31: NewOrFreeFramesAndTexts(s); break;
    case 32: UseFramesAndTexts(s); break;
    case 33: CallCombobox(s); break;
    case 34: CallPreview(s); break;
    default: {
      const int32_t value = s.Int();
      // Scaling must leave each 32-bit value unchanged here, negative ones and the extremes
      // included.
      Check(misc.DpiScaleValue(value) == value);
      break;
    }
  }
}

// The thread's floating-point modes: rounding, the exceptions that trap, and on x86-64 the
// SSE control bits (without the sticky status flags).
struct TFPUModes {
  // The member initialisers read the thread's state, so merely constructing an object takes a
  // snapshot.
  int Rounding = std::fegetround();
  int Traps = fegetexcept();
#if defined(__x86_64__)
  // The mask clears the six lowest bits. Ordinary arithmetic sets them, an inexact result setting
  // 0x20 for example, and two snapshots would then differ although no mode had changed.
  unsigned Control = _mm_getcsr() & ~0x3Fu;
#else
  // A constant, so on other targets the comparison rests on rounding and traps alone.
  unsigned Control = 0;
#endif
  bool operator==(const TFPUModes&) const = default;
};

// Fires a handler as the window does; nothing escapes and the modes come back.
template <class TCall>
void FireGuarded(const TCall& call) {
  // Must be taken before the call, as the check afterwards compares a fresh snapshot with it. An
  // exception that InvokePluginHandler let through would leave the fuzz entry and end the process.
  const TFPUModes before;
  InvokePluginHandler("Failed to invoke fuzzed handler", call);
  Check(TFPUModes() == before);
}

// Fires the handlers of the form the factory holds now, not of earlier ones, but those of all the
// buttons and menus it has recorded. Each handler is tested first because none may have been set,
// or null given.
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
  // Shared with the block factory, so the fake controls and their release counts can still be read
  // after the session is cleared.
  auto forms = std::make_shared<TFakeFormFactory>();
  TPluginDlgMgrBlockFactory factory(std::make_shared<TFakeDialogs>(), std::make_shared<TPluginHostStringBuffer>(),
                                    {forms});
  // Initialised with null, so no plug-in call is active, which the fixed failures checked in the
  // preview and glyph cases rely on. It comes before BlockPtr is read.
  factory.Initialize(nullptr);
  TPluginFuzzCalls calls(data, size);
  TFuzzState state{static_cast<TPluginDlgMgrBlock*>(factory.BlockPtr()), &calls, {}};
  std::vector<std::shared_ptr<TFakeForm>> formsMade;
  // Stops at the end of the input or after 128 calls, which bounds the time a long input can take.
  for (int32_t i = 0; i < 128 && !calls.AtEnd(); ++i) {
    Call(state);
    // The factory keeps only the latest form, so each one is noted before another replaces it.
    // Comparing with the last entry is enough, because one call makes at most one form.
    if (forms->Form && (formsMade.empty() || formsMade.back() != forms->Form))
      formsMade.push_back(forms->Form);
  }
  // Handlers are fired before Clear, while controls not yet freed still exist in the session.
  FireAll(*forms);
  factory.Clear();
  Check(factory.Session().ControlCount() == 0);
  // A count of 0 means a control was leaked and 2 that it was released twice. Controls already
  // freed during the calls are included, so Clear must not release those again.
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
  // Generic because each list holds another type of fake; all that is needed of them is Releases.
  auto releasedOnce = [](const auto& made) {
    for (const auto& control : made)
      Check(control->Releases() == 1);
  };
  releasedOnce(forms->Bevels);
  releasedOnce(forms->Panels);
  releasedOnce(forms->RadioGroups);
  releasedOnce(forms->SpeedButtons);
  releasedOnce(forms->Labels);
  releasedOnce(forms->Edits);
  releasedOnce(forms->Memos);
  releasedOnce(forms->Comboboxes);
  releasedOnce(forms->PreviewPanels);
  return 0;
}
