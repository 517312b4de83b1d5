#include "ui/dialogs/plugin/PluginFormUnit.h"

#include "core/Core.MainThread.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.FakeDialogs.h"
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
#include <thread>
#include <vector>

namespace PluginFormTests {

// What the plug-in's callbacks saw.
std::vector<std::array<int32_t, 3>>& Seen() {
  static std::vector<std::array<int32_t, 3>> seen;
  return seen;
}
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
  void* NewForm() {
    void* form = nullptr;
    EXPECT_EQ(Form().New(&form, u"Plug-in"), -1);
    return form;
  }
  // Runs `act` on the shown window once its modal loop runs.
  static void WhenShown(std::function<void(TPluginFormWindow&)> act) {
    QTimer::singleShot(0, [act] {
      if (TPluginFormWindow* window = TPluginFormWindow::Current())
        act(*window);
    });
  }
  static void Press(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&target, key, modifiers);
  }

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
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  WhenShown([](TPluginFormWindow& w) { Press(w, Qt::Key_Return); });
  EXPECT_EQ(Form().Show(form), -1);
  WhenShown([](TPluginFormWindow& w) { Press(w, Qt::Key_Escape); });
  EXPECT_EQ(Form().Show(form), 0);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(PluginForm, KeysAndMouseReachTheHandlers) {
  void* form = NewForm();
  Form().SetKeyHandler(form, &OnKey);
  Form().SetMouseDownHandler(form, &OnMouse);
  WhenShown([](TPluginFormWindow& w) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("A"));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("A"));
    QApplication::sendEvent(&w, &down);
    QApplication::sendEvent(&w, &up);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10.7, 20.2), w.mapToGlobal(QPointF(10.7, 20.2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &escape);
  });
  EXPECT_EQ(Form().Show(form), 0);
  EXPECT_EQ(Seen(), (std::vector<std::array<int32_t, 3>>{{Qt::Key_A & 0xFFFF, 10, -1}, {Qt::Key_A & 0xFFFF, 10, -1},
                                                         {10, 20, 0}}));
  // Closing dropped the handlers.
  Seen().clear();
  WhenShown([](TPluginFormWindow& w) {
    Press(w, Qt::Key_B);
    Press(w, Qt::Key_Return);
  });
  EXPECT_EQ(Form().Show(form), -1);
  EXPECT_TRUE(Seen().empty());
}

TEST_F(PluginForm, BoundsNamesAndOneFormAtATime) {
  void* form = NewForm();
  Form().SetLeft(form, 100);
  Form().SetTop(form, 50);
  Form().SetWidth(form, 400);
  Form().SetHeight(form, 300);
  const TDMRect bounds = Form().GetBounds(form);
  EXPECT_EQ((std::array<int32_t, 4>{bounds.X1, bounds.Y1, bounds.X2, bounds.Y2}),
            (std::array<int32_t, 4>{100, 50, 500, 350}));
  void* menu = nullptr;
  void* button = nullptr;
  ASSERT_EQ(Block().PopupMenuBlock->New(&menu, form), -1);
  ASSERT_EQ(Button().New(&button, form, u"OK"), -1);
  QWidget* layout = TPluginFormWindow::Current()->Layout();
  EXPECT_NE(layout->findChild<QMenu*>("PluginControl0"), nullptr);
  EXPECT_NE(layout->findChild<QPushButton*>("PluginControl1"), nullptr);
  EXPECT_EQ(Block().PopupMenuBlock->AddMenuItem(&menu, u"One", &OnClick), 0);
  EXPECT_EQ(Block().PopupMenuBlock->AddMenuItem(&menu, u"Two", nullptr), 1);
  EXPECT_EQ(Block().PopupMenuBlock->AddMenuSeparator(&menu), 2);
  layout->findChild<QMenu*>("PluginControl0")->actions()[0]->trigger();
  layout->findChild<QMenu*>("PluginControl0")->actions()[1]->trigger();
  EXPECT_EQ(Clicks(), 1);

  void* second = reinterpret_cast<void*>(9);
  EXPECT_EQ(Form().New(&second, u"Again"), 0);
  EXPECT_EQ(second, reinterpret_cast<void*>(9));
  EXPECT_EQ(Lines(TZTKLoggerSeverity::Warning, "{TPluginFormFactory} There already exists a form instance"), 1);
  EXPECT_EQ(Lines(TZTKLoggerSeverity::Error, "{TPluginDlgMgrFormBlockFactory} New: "), 1);

  // The form goes first; the button's own Free then has nothing left to destroy.
  EXPECT_EQ(Form().Free(&form), -1);
  EXPECT_EQ(TPluginFormWindow::Current(), nullptr);
  EXPECT_EQ(Button().Free(&button), -1);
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
  for (const auto& [code, shown] : std::vector<std::pair<uint8_t, TPluginBool>>{{0, -1}, {1, 0}}) {
    Button().SetModalResult(button, code);
    WhenShown([push](TPluginFormWindow&) { push->click(); });
    EXPECT_EQ(Form().Show(form), shown) << int(code);
  }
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
  window.SetPointerProbes([&held] { return held; }, [] { return QPoint(-5000, -5000); });
  WhenShown([&held](TPluginFormWindow& w) {
    EXPECT_TRUE(w.CaptureDelay().isActive());
    EXPECT_FALSE(w.CaptureTimer().isActive());
    w.CaptureDelay().stop();
    w.CaptureTimer().start();
    held = Qt::LeftButton;
    w.CaptureTick();
    w.CaptureTick();
    held = Qt::NoButton;
    w.CaptureTick();
    Press(w, Qt::Key_Return);
  });
  EXPECT_EQ(Form().Show(form), -1);
  EXPECT_EQ(Seen(), (std::vector<std::array<int32_t, 3>>{{-65535, -65535, 0}, {-65535, -65535, 0}}));
  EXPECT_FALSE(window.CaptureTimer().isActive());
}

TEST_F(PluginForm, ACallbackMayFreeItsFormButNotShowItAgain) {
  static TPluginDlgMgrFormBlock* block = nullptr;
  static void* shown = nullptr;
  static TPluginBool nested = 1;
  block = &Form();
  shown = NewForm();
  void* button = nullptr;
  ASSERT_EQ(Button().New(&button, shown, u"Free"), -1);
  Button().SetClickHandler(button, [] {
    nested = block->Show(shown);
    block->Free(&shown);
  });
  QPushButton* push = TPluginFormWindow::Current()->Layout()->findChild<QPushButton*>("PluginControl0");
  void* handle = shown;
  WhenShown([push](TPluginFormWindow&) { push->click(); });
  EXPECT_EQ(Form().Show(handle), 0);
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(shown, nullptr);
  EXPECT_EQ(TPluginFormWindow::Current(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_NE(NewForm(), nullptr);
}

TEST_F(PluginForm, AWorkerBuildsAndShowsTheDialogThroughTheMainThread) {
  std::atomic<bool> done{false};
  TPluginBool result = 0;
  int32_t width = 0;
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
    TMainThread::CheckSynchronize();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  worker.join();
  EXPECT_EQ(width, 88);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(TPluginFormWindow::Current(), nullptr);
}
