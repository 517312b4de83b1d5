/*
 * Lets a plug-in operate the program's windows through a table of plain functions that take window
 * and control names as text. Each entry passes through one shared wrapper, which finds the live
 * factory, requires an automation object and runs the work on the main thread while the plug-in
 * waits for the result. Most entries then make a single automation call and convert its answer.
 * Mouse input is the exception: it depends on which button earlier calls left pressed, and the
 * factory remembers that between calls.
 */
#include "plugins/blocks/Velmira.PluginHost.UIAutomationBlock.h"

#include "core/Core.MainThread.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/blocks/Velmira.PluginHost.BlockEntries.h"

namespace {

using TLiveAutomation = TPluginLiveBlock<TPluginUIAutomationBlockFactory>;

}  // namespace

struct TPluginUIAutomationEntries {
  // Reads the arguments on the plug-in's thread, then runs work on the main thread.
  template <class TResult, class TWork>
  static TResult Entry(const char* entry, TResult failure, TWork&& work) {
    return PluginBlockEntry<TPluginUIAutomationBlock>(entry, failure, [&] {
      TPluginUIAutomationBlockFactory& self = TLiveAutomation::Get();
      // Checked before the switch of threads, so that work can take the automation object by
      // reference without a test of its own.
      if (!self.FAutomation)
        throw EVelmiraError(QStringLiteral("The user interface cannot be driven"));
      // The work lambdas convert the name and value pointers themselves, on the main thread. The
      // pointers stay usable there because the plug-in's call does not return until the result is
      // back.
      return TMainThread::SynchronizeResult<TResult>([&] { return work(self, *self.FAutomation); });
    });
  }

  // The plug-in interface has its own Boolean type, so a C++ bool is mapped to its two constants.
  static TPluginBool Bool(bool value) { return value ? PLUGIN_TRUE : PLUGIN_FALSE; }

  static TPluginBool SetTracking(const char16_t* window) {
    return Entry("SetTracking", PLUGIN_FALSE, [&](auto&, IUIAutomation& automation) {
      return Bool(automation.SetTracking(PluginTextArgument(window)));
    });
  }

  static TPluginBool ClickEvent(const char16_t* window, const char16_t* control) {
    return Entry("ClickEvent", PLUGIN_FALSE, [&](auto&, IUIAutomation& automation) {
      return Bool(automation.Click(PluginTextArgument(window), PluginTextArgument(control)));
    });
  }

  // 0 releases the held button (or moves when none is held); 1, 2 and 3 press the left, right
  // or middle button (or drag with the held one).
  static TPluginBool MouseEvent(const char16_t* window, int32_t x, int32_t y, int32_t button) {
    return Entry("MouseEvent", PLUGIN_FALSE, [&](TPluginUIAutomationBlockFactory& self, IUIAutomation& automation) {
      // Must come before the button is chosen below, where the last branch would take a 4 for the
      // middle button.
      if (button < 0 || button > 3)
        return PLUGIN_FALSE;
      const QString name = PluginTextArgument(window);
      // Start from the case where the button state does not change, drag or move; the tests below
      // replace it with a release or a press. Calls with button 1, 1 and 0 thus become press, drag
      // and release.
      TUIAutomationMouseAction action =
          self.FMousePressed ? TUIAutomationMouseAction::Drag : TUIAutomationMouseAction::Move;
      // A drag or release names the button that went down, whatever number is passed: after a
      // press with 2, a call with 3 still drags with the right button.
      TUIAutomationMouseButton pressed = self.FMouseButton;
      if (button == 0 && self.FMousePressed) {
        action = TUIAutomationMouseAction::Release;
      } else if (button > 0 && !self.FMousePressed) {
        action = TUIAutomationMouseAction::Press;
        pressed = button == 1 ? TUIAutomationMouseButton::Left
                  : button == 2 ? TUIAutomationMouseButton::Right
                                : TUIAutomationMouseButton::Middle;
      }
      // The state is updated after the input was accepted. A refused press is not taken for a held
      // button by the next call, and after a refused release the button still counts as held, so
      // the release can be sent again.
      if (!automation.SendMouse(name, action, pressed, x, y))
        return PLUGIN_FALSE;
      if (action == TUIAutomationMouseAction::Press) {
        self.FMousePressed = true;
        self.FMouseButton = pressed;
      } else if (action == TUIAutomationMouseAction::Release) {
        self.FMousePressed = false;
      }
      return PLUGIN_TRUE;
    });
  }

  static TPluginBool KeyEvent(const char16_t* window, int32_t key) {
    return Entry("KeyEvent", PLUGIN_FALSE, [&](auto&, IUIAutomation& automation) {
      // The key code is 16 bits wide; the cast to unsigned makes the masking independent of the
      // sign.
      const uint16_t code = uint16_t(uint32_t(key) & 0xFFFF);
      // Printable ASCII keys also carry their character: 65 gives code 65 with "A", while 13 gives
      // code 13 with character 0.
      const char16_t character = key >= 32 && key <= 126 ? char16_t(key) : char16_t(0);
      return Bool(automation.SendKey(PluginTextArgument(window), code, character));
    });
  }

  static TPluginBool SetValue(const char16_t* window, const char16_t* control, const char16_t* value) {
    // A null value is refused before the main thread is involved; an empty text is not null and
    // goes through.
    if (!value)
      return PLUGIN_FALSE;
    return Entry("SetValue", PLUGIN_FALSE, [&](auto&, IUIAutomation& automation) {
      return Bool(
          automation.SetValue(PluginTextArgument(window), PluginTextArgument(control), PluginTextArgument(value)));
    });
  }

  static const char16_t* GetValue(const char16_t* window, const char16_t* control) {
    return Entry("GetValue", static_cast<const char16_t*>(nullptr),
                 [&](TPluginUIAutomationBlockFactory& self, IUIAutomation& automation) -> const char16_t* {
                   const std::optional<QString> value =
                       automation.GetValue(PluginTextArgument(window), PluginTextArgument(control));
                   // Null means that there was no value to read, whereas an empty value comes back
                   // as an empty text.
                   return value ? self.FStringBuffer->New(*value) : nullptr;
                 });
  }

  static TPluginBool GetVisible(const char16_t* window, const char16_t* control) {
    return Entry("GetVisible", PLUGIN_FALSE, [&](auto&, IUIAutomation& automation) {
      return Bool(automation.GetVisible(PluginTextArgument(window), PluginTextArgument(control)));
    });
  }

  static TPluginBool GetEnabled(const char16_t* window, const char16_t* control) {
    return Entry("GetEnabled", PLUGIN_FALSE, [&](auto&, IUIAutomation& automation) {
      return Bool(automation.GetEnabled(PluginTextArgument(window), PluginTextArgument(control)));
    });
  }

  static const char16_t* GetWindows() {
    return Entry("GetWindows", static_cast<const char16_t*>(nullptr),
                 [&](TPluginUIAutomationBlockFactory& self, IUIAutomation& automation) {
                   // The names are joined into one text, as in "A;B", since the entry can return
                   // just a single string.
                   return self.FStringBuffer->New(automation.GetWindows().join(QLatin1Char(';')));
                 });
  }

  static const char16_t* GetControls(const char16_t* window) {
    return Entry("GetControls", static_cast<const char16_t*>(nullptr),
                 [&](TPluginUIAutomationBlockFactory& self, IUIAutomation& automation) {
                   const std::optional<QStringList> controls = automation.GetControls(PluginTextArgument(window));
                   // Without a list from the automation object the result is an empty text and not
                   // null, the same as for a window with no controls.
                   return self.FStringBuffer->New(controls ? controls->join(QLatin1Char(';')) : QString());
                 });
  }
};

TPluginUIAutomationBlockFactory::TPluginUIAutomationBlockFactory(
    std::shared_ptr<IPluginHostStringBuffer> stringBuffer, std::vector<std::shared_ptr<IUIAutomation>> automation)
    : FStringBuffer(std::move(stringBuffer)), FAutomation(automation.empty() ? nullptr : automation.back()) {
  Fill();
  TLiveAutomation::Set(this);
}

// Passes itself along, so that the live pointer is given up for this factory in particular.
TPluginUIAutomationBlockFactory::~TPluginUIAutomationBlockFactory() { TLiveAutomation::Reset(this); }

void TPluginUIAutomationBlockFactory::Fill() {
  using E = TPluginUIAutomationEntries;
  FBlock.BlockVersion = 1;
  FBlock.SetTracking = &E::SetTracking;
  FBlock.ClickEvent = &E::ClickEvent;
  FBlock.MouseEvent = &E::MouseEvent;
  FBlock.KeyEvent = &E::KeyEvent;
  FBlock.SetValue = &E::SetValue;
  FBlock.GetValue = &E::GetValue;
  FBlock.GetVisible = &E::GetVisible;
  FBlock.GetEnabled = &E::GetEnabled;
  FBlock.GetWindows = &E::GetWindows;
  FBlock.GetControls = &E::GetControls;
}

// The session is not needed, as the entries work on windows; refilling restores the table, which
// BlockPtr hands out writable.
void TPluginUIAutomationBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>&) { Fill(); }
