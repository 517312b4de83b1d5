/*
 * Tests the plug-in form as a plug-in sees it: creating, showing and freeing it through the dialog
 * manager block, with real Qt events sent to the window behind it. Show runs a modal loop and does
 * not return until the dialog ends, so a test queues its actions with WhenShown first and checks
 * the result afterwards. Plug-in callbacks are plain function pointers without context, so they
 * record into the function-local statics behind Seen and Clicks, which the fixture clears for each
 * test. Show returns -1 for OK and 0 for Cancel.
 */
#include "ui/dialogs/plugin/PluginFormUnit.h"

#include "core/Core.MainThread.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "ui/controls/Velmira.UserInteraction.BlockOverlay.h"
#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cfenv>
#include <stdexcept>
#include <thread>
#include <vector>

namespace PluginFormTests {

// What the plug-in's callbacks saw.
std::vector<std::array<int32_t, 3>>& Seen() {
  static std::vector<std::array<int32_t, 3>> seen;
  return seen;
}
// Key events put -1 in the third place, where mouse events put the button, so one list keeps the
// order of both kinds.
void OnKey(int32_t key, int32_t shift) { Seen().push_back({key, shift, -1}); }
void OnMouse(int32_t x, int32_t y, int32_t button) { Seen().push_back({x, y, button}); }
int& Clicks() {
  static int clicks = 0;
  return clicks;
}
void OnClick() { ++Clicks(); }

class PluginForm : public ::testing::Test {
protected:
  PluginForm() {
    Seen().clear();
    Clicks() = 0;
    FBlock.Initialize(nullptr);
  }
  ~PluginForm() override { FBlock.Clear(); }

  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  TPluginDlgMgrFormBlock& Form() { return *Block().FormBlock; }
  TPluginDlgMgrButtonBlock& Button() { return *Block().ButtonBlock; }
  // Returns a null handle if New fails and leaves it so, with the failure already recorded by the
  // expectation.
  void* NewForm() {
    void* form = nullptr;
    EXPECT_EQ(Form().New(&form, u"Plug-in"), -1);
    return form;
  }
  // Runs `act` on the shown window once its modal loop runs.
  static void WhenShown(std::function<void(TPluginFormWindow&)> act) {
    // A zero timer fires only when an event loop runs, so this must be called before Show. The
    // window is looked up at that moment, since it may be gone by then.
    QTimer::singleShot(0, [act] {
      if (TPluginFormWindow* window = TPluginFormWindow::Current())
        act(*window);
    });
  }
  static void Press(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&target, key, modifiers);
  }
  // Sends one single event, where Press sends a key-down and a key-up. That allows tests with a
  // missing key-up or with auto-repeat.
  static void Send(QWidget& target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = {},
                   bool autoRepeat = false) {
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(&target, &event);
  }

  // Counts the logged lines of this severity that contain the text; each comparison adds 0 or 1.
  int Lines(TZTKLoggerSeverity severity, const QString& part) const {
    int count = 0;
    for (const TLoggedLine& line : FLog.Lines())
      count += line.Severity == severity && line.Msg.contains(part);
    return count;
  }

  TLoggerCapture FLog;
  TPluginDlgMgrBlockFactory FBlock{std::make_shared<TFakeDialogs>(), std::make_shared<TPluginHostStringBuffer>(),
                                   {std::make_shared<TPluginFormFactory>()}};
};

}  // namespace PluginFormTests

using namespace PluginFormTests;

TEST_F(PluginForm, EnterEndsWithOKAndEscapeWithCancel) {
  void* form = NewForm();
  TPluginFormWindow* window = TPluginFormWindow::Current();
  ASSERT_NE(window, nullptr);
  // Without a close button hint in its flags, the window is ended here by the keys alone.
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  WhenShown([](TPluginFormWindow& w) { Press(w, Qt::Key_Return); });
  EXPECT_EQ(Form().Show(form), -1);
  // The same form can be shown again after it was closed; only the ending differs.
  WhenShown([](TPluginFormWindow& w) { Press(w, Qt::Key_Escape); });
  EXPECT_EQ(Form().Show(form), 0);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(PluginForm, KeysAndMouseReachTheHandlers) {
  void* form = NewForm();
  Form().SetKeyHandler(form, &OnKey);
  Form().SetMouseDownHandler(form, &OnMouse);
  WhenShown([](TPluginFormWindow& w) {
    // Control counts 8 and Shift 2, so both together arrive as 10.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("A"));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("A"));
    QApplication::sendEvent(&w, &down);
    QApplication::sendEvent(&w, &up);
    // The fractions are cut off, not rounded: 10.7 arrives as 10 and 20.2 as 20. The left button
    // is reported as 0.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10.7, 20.2), w.mapToGlobal(QPointF(10.7, 20.2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    Press(w, Qt::Key_Escape);
  });
  EXPECT_EQ(Form().Show(form), 0);
  // Escape's key-up comes while the dialog still runs.
  EXPECT_EQ(Seen(), (std::vector<std::array<int32_t, 3>>{{'A', 10, -1}, {'A', 10, -1}, {10, 20, 0}, {0x1B, 0, -1}}));
  // Closing dropped the handlers.
  Seen().clear();
  // The form is shown again without setting the handlers anew, so neither B nor Enter may be
  // recorded.
  WhenShown([](TPluginFormWindow& w) {
    Press(w, Qt::Key_B);
    Press(w, Qt::Key_Return);
  });
  EXPECT_EQ(Form().Show(form), -1);
  EXPECT_TRUE(Seen().empty());
}

TEST_F(PluginForm, EnterAndEscapeEndTheDialogOnceLetGoAndTheHandlerSeesOnlyTheirKeyUp) {
  void* form = NewForm();
  // Sets the key handler before each Show, because closing the form drops it.
  const auto shown = [&](std::function<void(TPluginFormWindow&)> act) {
    Form().SetKeyHandler(form, &OnKey);
    WhenShown(std::move(act));
    return Form().Show(form);
  };
  EXPECT_EQ(shown([](TPluginFormWindow& w) {
              Send(w, QEvent::KeyPress, Qt::Key_Return);
              // Auto-repeated events, even a key-up, must not end the dialog; it is still visible
              // and the handler has seen nothing. Only the real key-up that follows closes it and
              // is passed on as 0x0D.
              Send(w, QEvent::KeyPress, Qt::Key_Return, {}, true);
              Send(w, QEvent::KeyRelease, Qt::Key_Return, {}, true);
              EXPECT_TRUE(w.isVisible());
              EXPECT_TRUE(Seen().empty());
              Send(w, QEvent::KeyRelease, Qt::Key_Return);
            }),
            -1);
  EXPECT_EQ(Seen(), (std::vector<std::array<int32_t, 3>>{{0x0D, 0, -1}}));
  Seen().clear();
  EXPECT_EQ(shown([](TPluginFormWindow& w) {
              // Shift does not stop Escape from cancelling; it only shows up as 2 in the reported
              // state.
              Send(w, QEvent::KeyPress, Qt::Key_Escape, Qt::ShiftModifier);
              Send(w, QEvent::KeyRelease, Qt::Key_Escape, Qt::ShiftModifier);
            }),
            0);
  EXPECT_EQ(Seen(), (std::vector<std::array<int32_t, 3>>{{0x1B, 2, -1}}));
  // A key-up that never comes: the next key, or the window losing the focus, ends it at once.
  Seen().clear();
  EXPECT_EQ(shown([](TPluginFormWindow& w) {
              Send(w, QEvent::KeyPress, Qt::Key_Escape);
              // B ends the dialog on behalf of the pending Escape, with Escape's result, and is
              // not itself reported.
              Send(w, QEvent::KeyPress, Qt::Key_B);
            }),
            0);
  EXPECT_EQ(shown([](TPluginFormWindow& w) {
              // Enter on the keypad counts as OK too, and losing the focus completes it without a
              // key-up.
              Send(w, QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
              QEvent deactivate(QEvent::WindowDeactivate);
              QApplication::sendEvent(&w, &deactivate);
            }),
            -1);
  EXPECT_TRUE(Seen().empty());
}

TEST_F(PluginForm, AThrowingOrFPUChangingHandlerIsLoggedOrUndoneAndTheDialogRunsOn) {
  void* form = NewForm();
  // The handlers are lambdas without captures, as they must convert to plain function pointers, so
  // the counter has to be static. It is reset by hand because a static outlives a single run of
  // the test.
  static int calls = 0;
  calls = 0;
  Form().SetKeyHandler(form, [](int32_t, int32_t) {
    ++calls;
    throw std::runtime_error("plug-in failed");
  });
  Form().SetMouseDownHandler(form, [](int32_t, int32_t, int32_t) {
    ++calls;
    std::fesetround(FE_UPWARD);
    feenableexcept(FE_DIVBYZERO | FE_INVALID);
  });
  // Taken before the dialog runs, as the state that must be back once the mouse handler has
  // changed the rounding mode and the traps.
  const int rounding = std::fegetround(), traps = fegetexcept();
  bool ranOn = false;
  WhenShown([&](TPluginFormWindow& w) {
    // Sends only the key-down, so that A makes exactly one call to the throwing handler.
    Send(w, QEvent::KeyPress, Qt::Key_A);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    EXPECT_EQ(std::fegetround(), rounding);
    EXPECT_EQ(fegetexcept(), traps);
    ranOn = w.isVisible();
    Press(w, Qt::Key_Escape);
  });
  // The exceptions stay inside the event handling: the loop survives them and Escape still ends it
  // normally.
  EXPECT_EQ(Form().Show(form), 0);
  EXPECT_TRUE(ranOn);
  // A's key-down, the press, Escape's key-up.
  EXPECT_EQ(calls, 3);
  // Two of the three calls throw, A's key-down and Escape's key-up; the mouse handler returns
  // normally and logs nothing.
  EXPECT_EQ(Lines(TZTKLoggerSeverity::Error, "{TPluginForm} Failed to invoke key event handler"), 2);
  EXPECT_EQ(Lines(TZTKLoggerSeverity::Error, "plug-in failed"), 2);
}

TEST_F(PluginForm, KeysReachThePlugInAsItsKeyCodes) {
  // A modifier key's own event leaves its modifier out, as Qt reports it.
  struct TCase {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    int32_t Code, Shift;
  };
  // The codes name keys, not characters: an exclamation mark with Shift comes out as 0x31, the
  // code of the 1 key. The keypad has codes of its own, so its 5 is 0x65 while the plain 0 is
  // 0x30. A key without a code is still reported, as 0. The table is static so that the lambda
  // below can use it without a capture.
  static const std::vector<TCase> cases = {
      {Qt::Key_A, Qt::ControlModifier, 0x41, 8},    {Qt::Key_Z, {}, 0x5A, 0},
      {Qt::Key_0, {}, 0x30, 0},                     {Qt::Key_5, Qt::KeypadModifier, 0x65, 0},
      {Qt::Key_Plus, Qt::KeypadModifier, 0x6B, 0},  {Qt::Key_Exclam, Qt::ShiftModifier, 0x31, 2},
      {Qt::Key_Comma, {}, 0xBC, 0},                 {Qt::Key_F1, {}, 0x70, 0},
      {Qt::Key_F12, Qt::AltModifier, 0x7B, 4},      {Qt::Key_Left, {}, 0x25, 0},
      {Qt::Key_Down, {}, 0x28, 0},                  {Qt::Key_Home, {}, 0x24, 0},
      {Qt::Key_PageUp, {}, 0x21, 0},                {Qt::Key_Insert, {}, 0x2D, 0},
      {Qt::Key_Delete, {}, 0x2E, 0},                {Qt::Key_Backspace, {}, 0x08, 0},
      {Qt::Key_Space, {}, 0x20, 0},                 {Qt::Key_Shift, Qt::ShiftModifier, 0x10, 0},
      {Qt::Key_Control, Qt::ControlModifier, 0x11, 0}, {Qt::Key_MediaPlay, {}, 0, 0},
  };
  void* form = NewForm();
  Form().SetKeyHandler(form, &OnKey);
  WhenShown([](TPluginFormWindow& w) {
    for (const TCase& key : cases) {
      Send(w, QEvent::KeyPress, key.Key, key.Modifiers);
      Send(w, QEvent::KeyRelease, key.Key, key.Modifiers);
    }
    Press(w, Qt::Key_Escape);
  });
  EXPECT_EQ(Form().Show(form), 0);
  // Two records for each case, plus Escape's key-up alone. This is an ASSERT because the loop
  // below indexes by that size.
  ASSERT_EQ(Seen().size(), 2 * cases.size() + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::array<int32_t, 3> expected{cases[i].Code, cases[i].Shift, -1};
    EXPECT_EQ(Seen()[2 * i], expected) << "Qt key " << std::hex << cases[i].Key;
    EXPECT_EQ(Seen()[2 * i + 1], expected) << "Qt key " << std::hex << cases[i].Key;
  }
  EXPECT_EQ(Seen().back(), (std::array<int32_t, 3>{0x1B, 0, -1}));
}

TEST_F(PluginForm, CenteredGoesOverTheMainWindow) {
  QWidget main;
  main.setObjectName(QStringLiteral("MainForm"));
  // The odd sizes make the rounding visible: the form's halves are cut down to 200 and 150. With a
  // frame 801 wide, the form starts 400 - 200 = 200 to the right of the frame's left edge.
  main.setGeometry(200, 100, 801, 601);
  main.show();
  void* form = NewForm();
  Form().SetWidth(form, 401);
  Form().SetHeight(form, 301);
  EXPECT_EQ(Form().SetCentered(form), -1);
  const QRect area = main.frameGeometry();
  EXPECT_EQ(Form().GetLeft(form), area.left() + area.width() / 2 - 200);
  EXPECT_EQ(Form().GetTop(form), area.top() + area.height() / 2 - 150);
  EXPECT_EQ(Form().Free(&form), -1);
}

TEST_F(PluginForm, BoundsNamesAndOneFormAtATime) {
  void* form = NewForm();
  Form().SetLeft(form, 100);
  Form().SetTop(form, 50);
  Form().SetWidth(form, 400);
  Form().SetHeight(form, 300);
  // The right and bottom edges are position plus size: 100 + 400 = 500 and 50 + 300 = 350.
  const TDMRect bounds = Form().GetBounds(form);
  EXPECT_EQ((std::array<int32_t, 4>{bounds.X1, bounds.Y1, bounds.X2, bounds.Y2}),
            (std::array<int32_t, 4>{100, 50, 500, 350}));
  void* menu = nullptr;
  void* button = nullptr;
  // Menus and buttons share one numbering within the form, so the menu becomes PluginControl0 and
  // the button PluginControl1.
  ASSERT_EQ(Block().PopupMenuBlock->New(&menu, form), -1);
  ASSERT_EQ(Button().New(&button, form, u"OK"), -1);
  QWidget* layout = TPluginFormWindow::Current()->Layout();
  EXPECT_NE(layout->findChild<QMenu*>("PluginControl0"), nullptr);
  EXPECT_NE(layout->findChild<QPushButton*>("PluginControl1"), nullptr);
  // The result is the entry's index in the menu, and the separator takes an index as well.
  EXPECT_EQ(Block().PopupMenuBlock->AddMenuItem(&menu, u"One", &OnClick), 0);
  EXPECT_EQ(Block().PopupMenuBlock->AddMenuItem(&menu, u"Two", nullptr), 1);
  EXPECT_EQ(Block().PopupMenuBlock->AddMenuSeparator(&menu), 2);
  layout->findChild<QMenu*>("PluginControl0")->actions()[0]->trigger();
  // The second item has no handler; triggering it must do nothing, so the click count stays at 1.
  layout->findChild<QMenu*>("PluginControl0")->actions()[1]->trigger();
  EXPECT_EQ(Clicks(), 1);

  // A recognizable dummy that is never dereferenced: a refused New must leave the caller's handle
  // as it was.
  void* second = reinterpret_cast<void*>(9);
  EXPECT_EQ(Form().New(&second, u"Again"), 0);
  EXPECT_EQ(second, reinterpret_cast<void*>(9));
  EXPECT_EQ(Lines(TZTKLoggerSeverity::Warning, "{TPluginFormFactory} There already exists a form instance"), 1);
  EXPECT_EQ(Lines(TZTKLoggerSeverity::Error, "{TPluginDlgMgrFormBlockFactory} New: "), 1);

  // The form goes first; the button's own Free then has nothing left to destroy.
  EXPECT_EQ(Form().Free(&form), -1);
  EXPECT_EQ(TPluginFormWindow::Current(), nullptr);
  EXPECT_EQ(Button().Free(&button), -1);
  // A new form starts counting its controls from 0 again.
  void* next = NewForm();
  ASSERT_EQ(Button().New(&button, next, u"OK"), -1);
  EXPECT_NE(TPluginFormWindow::Current()->Layout()->findChild<QPushButton*>("PluginControl0"), nullptr);
}

TEST_F(PluginForm, ButtonsEndTheFormWithTheirModalResult) {
  void* form = NewForm();
  void* button = nullptr;
  ASSERT_EQ(Button().New(&button, form, u"Go"), -1);
  EXPECT_EQ(Button().GetWidth(button), 88);
  EXPECT_EQ(QString::fromUtf16(Button().GetCaption(button)), "Go");
  QPushButton* push = TPluginFormWindow::Current()->Layout()->findChild<QPushButton*>("PluginControl0");
  ASSERT_NE(push, nullptr);
  EXPECT_EQ(push->height(), 22);
  Button().SetClickHandler(button, &OnClick);
  // Modal result 0 ends the form like OK and 1 ends it like Cancel.
  for (const auto& [code, shown] : std::vector<std::pair<uint8_t, TPluginBool>>{{0, -1}, {1, 0}}) {
    Button().SetModalResult(button, code);
    WhenShown([push](TPluginFormWindow&) { push->click(); });
    EXPECT_EQ(Form().Show(form), shown) << int(code);
  }
  // 7 is not a result that ends the form: the window stays open and Escape has to close it. The
  // click handler still runs, which makes three clicks in all.
  Button().SetModalResult(button, 7);
  WhenShown([push](TPluginFormWindow& w) {
    push->click();
    EXPECT_TRUE(w.isVisible());
    Press(w, Qt::Key_Escape);
  });
  EXPECT_EQ(Form().Show(form), 0);
  EXPECT_EQ(Clicks(), 3);
}

TEST_F(PluginForm, FullCaptureReportsOutsidePressesAfterTheDelay) {
  void* form = NewForm();
  Form().SetFullMouseCapture(form, PLUGIN_TRUE);
  Form().SetMouseDownHandler(form, &OnMouse);
  Form().SetMouseUpHandler(form, &OnMouse);
  TPluginFormWindow& window = *TPluginFormWindow::Current();
  Qt::MouseButtons held = Qt::NoButton;
  // Replaces the real mouse with a button state the test can switch and a position far outside the
  // window. The probe holds a reference to held, so later changes take effect at the next tick.
  window.SetPointerProbes([&held] { return held; }, [] { return QPoint(-5000, -5000); });
  WhenShown([&held](TPluginFormWindow& w) {
    // Right after showing, only the delay is running. The test then switches to the capture timer
    // by hand instead of waiting for the delay to pass.
    EXPECT_TRUE(w.CaptureDelay().isActive());
    EXPECT_FALSE(w.CaptureTimer().isActive());
    w.CaptureDelay().stop();
    w.CaptureTimer().start();
    held = Qt::LeftButton;
    // The first tick sees the button go down and reports it, the second sees no change and stays
    // silent, and the tick after the release reports the button going up.
    w.CaptureTick();
    w.CaptureTick();
    held = Qt::NoButton;
    w.CaptureTick();
    Press(w, Qt::Key_Return);
  });
  EXPECT_EQ(Form().Show(form), -1);
  // Presses outside carry -65535 for both coordinates. Both handlers are OnMouse, so the first
  // record is the press and the second the release.
  EXPECT_EQ(Seen(), (std::vector<std::array<int32_t, 3>>{{-65535, -65535, 0}, {-65535, -65535, 0}}));
  EXPECT_FALSE(window.CaptureTimer().isActive());
}

TEST_F(PluginForm, TheMainWindowsOverlayShowsTheOutsideCursorOnlyWhileThePointerIsOutside) {
  QWidget main;
  main.setObjectName(QStringLiteral("MainForm"));
  main.setGeometry(0, 0, 300, 200);
  main.show();
  TBlockOverlay block(&main);
  block.Show();
  void* form = NewForm();
  Form().SetFullMouseCapture(form, PLUGIN_TRUE);
  Form().SetOutsideCursor(form, 1);
  TPluginFormWindow& window = *TPluginFormWindow::Current();
  QPoint at(-5000, -5000);
  // No button is held here; the position is read through a reference, so moving the pointer is an
  // assignment to at.
  window.SetPointerProbes([] { return Qt::NoButton; }, [&at] { return at; });
  std::vector<Qt::CursorShape> shapes;
  WhenShown([&](TPluginFormWindow& w) {
    // The pointer goes outside, over the dialog and outside again. The overlay's cursor must
    // follow each time: cross, hourglass, cross.
    for (const QPoint point : {QPoint(-5000, -5000), w.frameGeometry().center(), QPoint(-5000, -5000)}) {
      at = point;
      w.CaptureTick();
      shapes.push_back(block.Overlay()->cursor().shape());
    }
    Press(w, Qt::Key_Escape);
  });
  EXPECT_EQ(Form().Show(form), 0);
  EXPECT_EQ(shapes, (std::vector<Qt::CursorShape>{Qt::CrossCursor, Qt::WaitCursor, Qt::CrossCursor}));
  // Closing the dialog puts the hourglass back.
  EXPECT_EQ(block.Overlay()->cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(Form().Free(&form), -1);
}

TEST_F(PluginForm, ACallbackMayFreeItsFormButNotShowItAgain) {
  // Static because the click handler is a plain function pointer and can capture nothing. nested
  // starts at 1, so the 0 checked below can only come from the refused inner Show.
  static TPluginDlgMgrFormBlock* block = nullptr;
  static void* shown = nullptr;
  static TPluginBool nested = 1;
  block = &Form();
  shown = NewForm();
  void* button = nullptr;
  ASSERT_EQ(Button().New(&button, shown, u"Free"), -1);
  Button().SetClickHandler(button, [] {
    nested = block->Show(shown);
    // Frees the form while its own Show is still on the stack. The outer Show must then return 0
    // and the handle must be null.
    block->Free(&shown);
  });
  QPushButton* push = TPluginFormWindow::Current()->Layout()->findChild<QPushButton*>("PluginControl0");
  void* handle = shown;
  WhenShown([push](TPluginFormWindow&) { push->click(); });
  EXPECT_EQ(Form().Show(handle), 0);
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(shown, nullptr);
  EXPECT_EQ(TPluginFormWindow::Current(), nullptr);
  // Carries out pending deferred deletes now, so that a window waiting for one is gone before the
  // next form is made.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_NE(NewForm(), nullptr);
}

TEST_F(PluginForm, AWorkerBuildsAndShowsTheDialogThroughTheMainThread) {
  std::atomic<bool> done{false};
  TPluginBool result = 0;
  int32_t width = 0;
  // The whole life of the form, from New to Free, runs on the worker. Its results are read only
  // after join, so the plain variables need no lock.
  std::thread worker([&] {
    void* form = nullptr;
    void* button = nullptr;
    Form().New(&form, u"Worker");
    Button().New(&button, form, u"OK");
    Button().SetModalResult(button, PLUGIN_DM_MODAL_OK);
    width = Button().GetWidth(button);
    result = Form().Show(form);
    Form().Free(&form);
    done = true;
    TMainThread::WakeServing();
  });
  // The worker shows the form at a moment the main thread cannot know, so a repeating timer looks
  // every 10 ms until the window is visible, then clicks the button.
  QTimer press;
  QObject::connect(&press, &QTimer::timeout, [] {
    if (TPluginFormWindow* w = TPluginFormWindow::Current(); w && w->isVisible()) {
      if (auto* push = w->Layout()->findChild<QPushButton*>("PluginControl0"))
        push->click();
    }
  });
  press.start(10);
  // The main thread's loop, as the program's hands calls to it.
  while (!done) {
    // Runs the calls the worker has handed over. Without it the worker would make no progress and
    // done would never be set.
    TMainThread::CheckSynchronize();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  worker.join();
  EXPECT_EQ(width, 88);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(TPluginFormWindow::Current(), nullptr);
}
