/*
 * Exercises the module-wide hooks for translation, exceptions and edit menus. Each test sets a
 * hook through a free function, triggers the framework and looks at what the hook received. The
 * fixture clears the hooks and closes open popups afterwards, because both would carry over into
 * the next test.
 */
#include "ui/controls/OVT.FMX.Framework.h"

#include "ui/controls/OVT.FMX.Edit.h"
#include "ui/controls/OVT.FMX.Memo.h"
#include "ui/controls/OVT.FMX.TextControlStyle.h"

#include "core/base/Core.Exception.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>

namespace {

// Hooks are module state: every test leaves them unset.
class FrameworkHooks : public testing::Test {
protected:
  void TearDown() override {
    // Several hooks capture locals of the test body by reference, and those are gone by the time
    // this runs, so no hook may stay set.
    SetTranslateHook({});
    SetCreatePopupMenuHook({});
    SetExceptionHook({});
    // A menu left open would still be the active popup when the next test asks for it.
    while (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
    }
  }
};

void RightClick(QWidget* widget) {
  // Sent straight to the widget, so event filters see it as they would a real right click.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
  QCoreApplication::sendEvent(widget, &event);
}

} // namespace

TEST_F(FrameworkHooks, TranslateIsTheHooksAnswerOrTheTextItself) {
  InstallFrameworkHooks();
  EXPECT_EQ(FrameworkTranslate("Cut"), "Cut");
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Cu&t"), "Cu&t");
  SetTranslateHook([](const QString& text) { return "<" + text + ">"; });
  EXPECT_EQ(FrameworkTranslate("Cut"), "<Cut>");
  // Qt's own captions go through the hook too.
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Cu&t"), "<Cu&t>");
}

TEST_F(FrameworkHooks, ExceptionsGoToTheHookOrNowhere) {
  HandleFrameworkException("TOVTLabel", EVelmiraError("dropped"));
  QString reported;
  SetExceptionHook([&](const QString& name, const std::exception& e) { reported = name + ": " + e.what(); });
  // The guard catches the exception, reports it under the given class name and answers false
  // instead of throwing.
  EXPECT_FALSE(GuardFrameworkCall("TOVTLabel", [] { throw EVelmiraError("layout failed"); }));
  EXPECT_EQ(reported, "TOVTLabel: layout failed");
  // A hook that fails itself is not a second failure.
  SetExceptionHook([](const QString&, const std::exception&) { throw EVelmiraError("again"); });
  EXPECT_NO_THROW(HandleFrameworkException("TOVTLabel", EVelmiraError("x")));
}

TEST_F(FrameworkHooks, EveryEditMenuIsHandedToTheHookOnce) {
  TOVTEdit edit;
  std::vector<QMenu*> menus;
  // The hook gets the menu before it is shown and may change its actions; that same menu must then
  // be the active popup.
  SetCreatePopupMenuHook([&](QMenu* menu) {
    menus.push_back(menu);
    menu->actions().front()->setText("translated");
  });
  RightClick(&edit);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(QApplication::activePopupWidget(), menus.front());
  EXPECT_EQ(menus.front()->actions().front()->text(), "translated");
  menus.front()->close();
  RightClick(&edit);
  EXPECT_EQ(menus.size(), 2u);
}

TEST_F(FrameworkHooks, MemoMenusReachTheHookThroughTheViewport) {
  TOVTMemo memo;
  int calls = 0;
  SetCreatePopupMenuHook([&](QMenu*) { ++calls; });
  RightClick(memo.viewport());
  EXPECT_EQ(calls, 1);
}

TEST_F(FrameworkHooks, WithoutTheHookQtShowsItsOwnMenu) {
  TOVTEdit edit;
  RightClick(&edit);
  EXPECT_NE(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr);
}

TEST_F(FrameworkHooks, AfterRemovalMenusNoLongerReachTheHook) {
  TOVTEdit edit;
  int calls = 0;
  SetCreatePopupMenuHook([&](QMenu*) { ++calls; });
  RemoveTextControlStyles();
  RightClick(&edit);
  EXPECT_EQ(calls, 0);
  QApplication::activePopupWidget()->close();
  // Puts the styles back for the tests that follow, and shows that menus reach the hook again.
  InstallTextControlStyles();
  RightClick(&edit);
  EXPECT_EQ(calls, 1);
}
