/*
 * Runs the real main window on fake services and checks what it asks of them. The fakes write a
 * line per call into one shared log, so most tests act on the window and then compare the log,
 * including its order. The window goes through fixed stages: construction initialises the helpers,
 * showing it starts a task that makes it ready, and only then can it close and release them.
 * Messages such as shortcuts and pen changes arrive through the fake messenger. Steps left to the
 * event loop are waited for before they are checked.
 */
#include "ui/mainwindow/MainformUnit.h"

#include "core/Core.Translation.Hash.h"
#include "core/Velmira.Application.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.MostRecentlyUsed.h"
#include "core/contracts/Velmira.Interfaces.SingleInstanceMessages.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/ui/mainwindow/MainFormServicesKit.h"
#include "ui/controls/OVT.FMX.ApplicationMenu.h"
#include "ui/controls/OVT.FMX.PropertyBarArea.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/mainwindow/MainformUnit.Session.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QUrl>

namespace {

using namespace std::chrono_literals;

class MainForm : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    TMainFormSession::ResetPlacement();
    // The reset placement is maximized; these tests want a normal window whose position and size
    // can be compared.
    TMainFormSession::Placement().Maximized = false;
  }
  void TearDown() override {
    // The pointer is already null if the window freed itself on closing, and deleting null does
    // nothing. The window goes first here, while the services it was built on still exist.
    delete FForm.data();
    TMainFormSession::ResetPlacement();
    // The application state is global and closing the window leaves it at Stopping, so it is put
    // back for the next test.
    TApplicationHelper::SetState(TApplicationState::Initializing);
    TEngineTest::TearDown();
  }

  TMainForm& Create() {
    FForm = new TMainForm(S.Container, [this](QWidget&) { S.Log->append(QStringLiteral("SetupForm")); }, 0ms);
    return *FForm;
  }
  // Shows the window and waits until the show task has run.
  TMainForm& Ready() {
    TMainForm& form = Create();
    form.show();
    // qWaitFor runs the event loop, which the show task needs in order to run. The log is cleared
    // afterwards, so a test sees only what it causes itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.IsReady(); }));
    S.Log->clear();
    return form;
  }
  // The log without the clipboard imports, which follow the window's activation.
  QStringList Log() const {
    // Works on a copy, so S.Log keeps the clipboard lines for the test that looks for them. When a
    // window is activated depends on the platform, which would make exact comparisons unreliable.
    QStringList lines = *S.Log;
    lines.removeAll(QStringLiteral("Clipboard.ImportData"));
    return lines;
  }
  void Send(std::unique_ptr<TMessageBase> message) { S.Messenger->SendMessage(nullptr, std::move(message)); }

  TMainFormServices S;
  // Does not own the window; it turns null when the window is destroyed, which lets a test see
  // that the window freed itself.
  QPointer<TMainForm> FForm;
};

TEST_F(MainForm, IsMadeInOrderAndInitialisesItsHelpers) {
  TMainForm& form = Create();
  // The order matters: the menus are initialised before their shortcuts are updated, and
  // Initialized is announced last, when the helpers are set up. The 9 agrees with the nine top
  // menus listed below.
  EXPECT_EQ(Log(), (QStringList{QStringLiteral("SetupForm"), QStringLiteral("MenuHelper.Initialize 9"),
                                QStringLiteral("Shortcuts.UpdateMenu"), QStringLiteral("Palettes.Initialize"),
                                QStringLiteral("Message Initialized")}));
  EXPECT_EQ(form.objectName(), QStringLiteral("MainForm"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Velmira"));
  EXPECT_EQ(CurrentMainForm(), &form);
  EXPECT_FALSE(form.IsReady());
  EXPECT_FALSE(form.MenuBar().isNativeMenuBar());
  QStringList names;
  QStringList captions;
  for (QMenu* menu : form.Menus()) {
    names.append(menu->objectName());
    captions.append(menu->title());
  }
  EXPECT_EQ(names, (QStringList{"MenuFile", "MenuEdit", "MenuDocument", "MenuLayer", "MenuSelect", "MenuFilter",
                                "MenuView", "MenuWindow", "MenuHelp"}));
  EXPECT_EQ(captions,
            (QStringList{"File", "Edit", "Document", "Layer", "Select", "Filter", "View", "Window", "Help"}));
  EXPECT_EQ(form.DockArea().CentralControl(), &form.DocumentArea());
  EXPECT_TRUE(form.DockArea().CentralPanelVisible());
  // Checks that each class was subscribed to, in whatever order. The closing test expects the same
  // number, six, to be unsubscribed.
  for (const TMessageClass messageClass :
       {MessageClassOf<TMostRecentlyUsedChangedMessage>(), MessageClassOf<TDocumentsActiveChangedMessage>(),
        MessageClassOf<TDocumentsUpdatedMessage>(), MessageClassOf<TKeyboardShortcutPressed>(),
        MessageClassOf<TPenTabletActiveCursorChangedMessage>(), MessageClassOf<TSingleInstanceCmdLineArgMessage>()})
    EXPECT_NE(std::find(S.Messenger->Subscribed.begin(), S.Messenger->Subscribed.end(), messageClass),
              S.Messenger->Subscribed.end());
}

TEST_F(MainForm, AFailingInitialisationIsReportedAndClosesTheProgram) {
  // The menu helper is the first to be initialised, so its failure must skip the palettes and the
  // Initialized message. The error is reported and does not leave the constructor, so Create
  // returns normally.
  S.MenuHelper->FailInitialize = true;
  Create();
  ASSERT_EQ(S.ErrorHandler->Reports.size(), 1u);
  EXPECT_EQ(S.ErrorHandler->Reports[0].Phase, TErrorCode::MainFormInit);
  EXPECT_TRUE(S.ErrorHandler->Reports[0].CloseApplication);
  EXPECT_EQ(S.ErrorHandler->Reports[0].Message, "menus broken");
  EXPECT_FALSE(Log().contains(QStringLiteral("Palettes.Initialize")));
  EXPECT_FALSE(Log().contains(QStringLiteral("Message Initialized")));
}

TEST_F(MainForm, RefusesToCloseUntilTheShowTaskHasRunOnTheMainThread) {
  TMainForm& form = Create();
  S.Log->clear();
  form.show();
  // show has returned, but the event loop has not run since, so the show task is still outstanding
  // and the close is refused. The window becomes ready only inside the wait below.
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.IsReady(); }));
  EXPECT_EQ(Log(), (QStringList{QStringLiteral("Message Shown"), QStringLiteral("Welcome.Show"),
                                QStringLiteral("PluginHost.Show"), QStringLiteral("CommandLine.ProcessParams")}));
  EXPECT_FALSE(Log().contains(QStringLiteral("Shutdown")));
}

TEST_F(MainForm, IsReadyAlsoWhenTheShowTaskFails) {
  // Processing the parameters is the last step of the show task. If its failure kept the window
  // from becoming ready, the window would refuse to close for good.
  S.CommandLine->FailParams = true;
  TMainForm& form = Create();
  form.show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.IsReady(); }));
}

TEST_F(MainForm, ClosingReleasesInOrderAndKeepsThePlacement) {
  TMainForm& form = Ready();
  // Moved away from where it opened, so the values checked below can only come from the placement
  // taken at closing.
  form.move(form.pos() + QPoint(7, 5));
  // Joins the position including the frame with the size without it, the same pair that the
  // placement stores.
  const QRect normal(form.pos(), form.size());
  EXPECT_TRUE(form.close());
  // Releasing is announced before anything is let go, then the stylus is set back to the pen end,
  // and Shutdown comes last, after the palettes are released.
  EXPECT_EQ(Log(), (QStringList{QStringLiteral("Message Releasing"), QStringLiteral("Stylus.SetActive 0"),
                                QStringLiteral("Palettes.Release"), QStringLiteral("Shutdown")}));
  EXPECT_EQ(TApplicationHelper::GetState(), TApplicationState::Stopping);
  EXPECT_EQ(S.Messenger->Unsubscribed.size(), 6u);
  EXPECT_EQ(TMainFormSession::Placement().Left, normal.left());
  EXPECT_EQ(TMainFormSession::Placement().Top, normal.top());
  EXPECT_EQ(TMainFormSession::Placement().Width, normal.width());
  EXPECT_FALSE(TMainFormSession::Placement().Maximized);
  // It frees itself on close.
  EXPECT_TRUE(QTest::qWaitFor([&] { return FForm.isNull(); }));
  // The form reference is no longer valid here, since the window has been destroyed; the global
  // pointer must have been cleared with it.
  EXPECT_EQ(CurrentMainForm(), nullptr);
}

TEST_F(MainForm, AFailingReleaseIsReportedAndTheWindowStillCloses) {
  TMainForm& form = Ready();
  // The stylus is the first service called during release. Its error is reported without asking to
  // close the program, unlike an error during initialisation, and close still succeeds.
  S.Stylus->Fail = true;
  EXPECT_TRUE(form.close());
  ASSERT_EQ(S.ErrorHandler->Reports.size(), 1u);
  EXPECT_EQ(S.ErrorHandler->Reports[0].Phase, TErrorCode::MainFormRelease);
  EXPECT_FALSE(S.ErrorHandler->Reports[0].CloseApplication);
}

TEST_F(MainForm, ADocumentThatRefusesKeepsTheWindowOpen) {
  TMainForm& form = Ready();
  S.Documents->New(SmallDocumentData());
  S.Documents->New(SmallDocumentData());
  // The frames in this kit are fakes, which is what makes the static_cast valid.
  static_cast<TFakeFrame*>(form.DocumentArea().GetFrame(0))->CanClose = false;
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  // The frame that agreed to close is gone, and the refusal of the other one does not bring it
  // back. The window stays open with the frame that refused.
  EXPECT_EQ(form.DocumentArea().FrameCount(), 1);
  EXPECT_FALSE(Log().contains(QStringLiteral("Shutdown")));
}

TEST_F(MainForm, OpeningAnyTopMenuRefreshesAllNine) {
  TMainForm& form = Ready();
  // Index 3 is the Layer menu. Emitting the signal directly avoids opening a popup, and the log
  // must show one call with all nine menus, not one call for each.
  emit form.Menus()[3]->aboutToShow();
  EXPECT_EQ(Log(), QStringList{QStringLiteral("MenuHelper.UpdateMenu MenuFile,MenuEdit,MenuDocument,MenuLayer,"
                                              "MenuSelect,MenuFilter,MenuView,MenuWindow,MenuHelp")});
}

TEST_F(MainForm, TheFileMenuHoldsItsItemsInOrderAndOpenRecentIsRebuiltWhenTheRecentFilesChange) {
  TMainForm& form = Create();
  QStringList items;
  for (const QAction* item : form.Menus()[0]->actions())
    items.append(item->objectName() + u' ' + item->text());
  // The order is part of the check. Separators have a name but no text, so their entries end in
  // the joining space.
  const QStringList expected{
      QStringLiteral("MenuNewDocument New..."), QStringLiteral("MenuOpenDocument Open..."),
      QStringLiteral("MenuOpenEvents Open Events..."), QStringLiteral("MenuOpenRecentItem Open Recent"),
      QStringLiteral("MenuSeparator1 "), QStringLiteral("MenuCloneDocument Clone"), QStringLiteral("MenuSeparator45 "),
      QStringLiteral("MenuCloseDocument Close"), QStringLiteral("MenuSaveDocument Save"),
      QStringLiteral("MenuSaveDocumentAs Save As..."), QStringLiteral("MenuSaveDocumentIterative Iterative Save"),
      QStringLiteral("MenuSaveEvents Save Events..."), QStringLiteral("MenuSeparator2 "),
      QStringLiteral("MenuImportDocumentItem Import"), QStringLiteral("MenuExportDocumentItem Export"),
      QStringLiteral("MenuSeparator43 "), QStringLiteral("MenuFileInformation File Information..."),
      QStringLiteral("MenuSeparator5 "), QStringLiteral("MenuSeparator4 "),
      QStringLiteral("MenuPrintSetup Page Setup..."), QStringLiteral("MenuPrintWithPreview Print with Preview..."),
      QStringLiteral("MenuPrint Print..."), QStringLiteral("MenuSeparator44 "), QStringLiteral("MenuExit Exit")};
  EXPECT_EQ(items, expected);
  // Index 3 is the Open Recent entry in the list above; its submenu is a separate menu with its
  // own name.
  QMenu* recent = form.Menus()[0]->actions().value(3)->menu();
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->objectName(), QStringLiteral("MenuOpenRecent"));
  items.clear();
  for (const QAction* item : recent->actions())
    items.append(item->objectName() + u' ' + item->text());
  EXPECT_EQ(items, (QStringList{QStringLiteral("MenuSeparator3 "), QStringLiteral("MenuClearRecent Clear Recent")}));
  S.Log->clear();
  Send(std::make_unique<TMostRecentlyUsedChangedMessage>());
  // Only the submenu is refreshed, not the File menu that holds it.
  EXPECT_EQ(Log(), QStringList{QStringLiteral("MenuHelper.UpdateMenu MenuOpenRecent")});
}

TEST_F(MainForm, AMenuShortcutRefreshesTheMenusHoldingItBeforeItIsMatched) {
  TMainForm& form = Ready();
  auto* save = form.MenuBar().findChild<QAction*>(QStringLiteral("MenuSaveDocument"));
  ASSERT_NE(save, nullptr);
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  // Disabled since the menu was last opened; its command would enable it now.
  save->setEnabled(false);
  // Plays the part of the commands that enable their items. The shortcut can fire only if this
  // runs before Qt matches the key, because a disabled action does not trigger.
  S.MenuHelper->OnUpdate = [](const std::vector<QMenu*>& menus) {
    for (QMenu* menu : menus)
      for (QAction* item : menu->actions())
        item->setEnabled(true);
  };
  int triggered = 0;
  QObject::connect(save, &QAction::triggered, [&] { ++triggered; });
  form.activateWindow();
  // Qt matches a menu shortcut only in the active window, so the key must not be sent before
  // activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  S.Log->clear();
  // Sent to the window handle and not to a widget, so the key takes the path of real input,
  // including shortcut matching.
  QTest::keyClick(form.windowHandle(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(triggered, 1);
  // The File menu alone is refreshed, as it is the one holding the item. The 83 below is the code
  // of S: a key taken by the menu must not reach the shortcuts too.
  EXPECT_TRUE(Log().contains(QStringLiteral("MenuHelper.UpdateMenu MenuFile")));
  EXPECT_FALSE(Log().contains(QStringLiteral("Shortcuts.Process 83")));
  // A key no menu item carries refreshes no menu.
  S.Log->clear();
  QTest::keyClick(form.windowHandle(), Qt::Key_F9);
  EXPECT_FALSE(Log().join(u'\n').contains(QStringLiteral("MenuHelper.UpdateMenu")));
}

TEST_F(MainForm, KeysGoToTheShortcutsFirstAndOtherwiseToTheActiveTool) {
  TMainForm& form = Ready();
  S.Documents->New(SmallDocumentData());
  S.Log->clear();
  S.Shortcuts->ShortcutKey = 'B';
  QTest::keyClick(form.windowHandle(), Qt::Key_B);
  QTest::keyClick(form.windowHandle(), Qt::Key_E);
  // 66 and 69 are the codes of B and E. The shortcuts take the press of B, so the tool gets no
  // KeyDown for it but still gets its KeyUp. E is not taken, and the tool gets both.
  EXPECT_EQ(Log(), (QStringList{QStringLiteral("Shortcuts.Process 66"), QStringLiteral("Tool.KeyUp 1 66"),
                                QStringLiteral("Shortcuts.Process 69"), QStringLiteral("Tool.KeyDown 1 69"),
                                QStringLiteral("Tool.KeyUp 1 69")}));
  // After the last key is released, the helper must not go on holding the data of a key.
  EXPECT_EQ(S.ToolsEventHelper->FLastKeyboardEventData, TToolKeyboardEventData{});
}

TEST_F(MainForm, AFocusedTextFieldKeepsTheKeysItTypes) {
  TMainForm& form = Ready();
  S.Shortcuts->ShortcutKey = 'B';
  auto* field = new QLineEdit(&form.PropertyBarArea());
  // A child added to a window that is already visible stays hidden until it is shown, and a hidden
  // widget cannot take the focus.
  field->show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  field->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), field);
  S.Log->clear();
  QTest::keyClick(form.windowHandle(), Qt::Key_B);
  // B is set as a shortcut in this test, so the text shows that the focused field comes before the
  // shortcuts.
  EXPECT_EQ(field->text(), QStringLiteral("b"));
  EXPECT_FALSE(Log().contains(QStringLiteral("Shortcuts.Process 66")));
  // A combination the field does not take still reaches the shortcuts.
  QTest::keyClick(form.windowHandle(), Qt::Key_F5);
  EXPECT_TRUE(Log().contains(QStringLiteral("Shortcuts.Process 116")));
}

TEST_F(MainForm, CustomShortcutsCycleTheDocumentTabsUnlessBlocked) {
  TMainForm& form = Ready();
  S.Documents->New(SmallDocumentData());
  S.Documents->New(SmallDocumentData());
  // Builds the ID from a hash of "Custom" followed by the action's name, so the spelling must
  // match exactly.
  const auto custom = [](const char* action) {
    return TKeyboardShortcutId(SuperFastHash(QStringLiteral("Custom") + QString::fromLatin1(action)));
  };
  Send(std::make_unique<TKeyboardShortcutPressed>(TKeyboardShortcutKind::Custom, custom("PrevDocumentTab")));
  EXPECT_EQ(DocumentID(S.Documents->GetActive()), 1);
  // Carries the ID of a real tab action but the kind Tool, so the window must ignore it and
  // document 1 stays active.
  Send(std::make_unique<TKeyboardShortcutPressed>(TKeyboardShortcutKind::Tool, custom("NextDocumentTab")));
  EXPECT_EQ(DocumentID(S.Documents->GetActive()), 1);
  form.BlockMainWindow();
  // The same message that works after the unblock does nothing while the main window is blocked.
  Send(std::make_unique<TKeyboardShortcutPressed>(TKeyboardShortcutKind::Custom, custom("NextDocumentTab")));
  EXPECT_EQ(DocumentID(S.Documents->GetActive()), 1);
  form.UnblockMainWindow();
  Send(std::make_unique<TKeyboardShortcutPressed>(TKeyboardShortcutKind::Custom, custom("NextDocumentTab")));
  EXPECT_EQ(DocumentID(S.Documents->GetActive()), 2);
}

TEST_F(MainForm, ANewPenEndSwitchesTheStylusAndSaysSo) {
  TMainForm& form = Ready();
  Send(std::make_unique<TPenTabletActiveCursorChangedMessage>(TPenTabletCursor::Eraser));
  S.Stylus->Switches = true;
  Send(std::make_unique<TPenTabletActiveCursorChangedMessage>(TPenTabletCursor::Eraser));
  form.BlockMainWindow();
  Send(std::make_unique<TPenTabletActiveCursorChangedMessage>(TPenTabletCursor::Pen));
  // The first message reaches the stylus, which does not switch, so no text is shown. The second
  // switches and is announced. The third arrives while the window is blocked and does not reach
  // the stylus at all. In the log 1 is the eraser and 0 the pen.
  EXPECT_EQ(Log(), (QStringList{QStringLiteral("Stylus.SetActive 1"), QStringLiteral("Stylus.SetActive 1"),
                                QStringLiteral("QuickInfo New tablet tool detected: Eraser")}));
}

// The pen tablet announces a new pen end only once, so a turn the window could not take must
// not be lost: it is taken as soon as the window is unblocked.
TEST_F(MainForm, ATurnPassedOverIsTakenWhenTheWindowIsUnblocked) {
  TMainForm& form = Ready();
  const QStringList tookEraser{QStringLiteral("Stylus.SetActive 1"),
                               QStringLiteral("QuickInfo New tablet tool detected: Eraser")};
  S.Stylus->Switches = true;
  form.BlockMainWindow();
  Send(std::make_unique<TPenTabletActiveCursorChangedMessage>(TPenTabletCursor::Eraser));
  EXPECT_EQ(Log(), QStringList{});
  form.UnblockMainWindow();
  EXPECT_EQ(Log(), tookEraser);
  EXPECT_EQ(S.Stylus->Active, TPenTabletCursor::Eraser);
  // Taken once: the next unblock has nothing to take.
  S.Log->clear();
  form.BlockMainWindow();
  form.UnblockMainWindow();
  EXPECT_EQ(Log(), QStringList{});
  // Turned to the tip and back while blocked: the stylus already has the end.
  form.BlockMainWindow();
  // Only the latest end counts. The eraser comes last and the stylus already has it, so the
  // unblock neither switches nor shows a text.
  Send(std::make_unique<TPenTabletActiveCursorChangedMessage>(TPenTabletCursor::Pen));
  Send(std::make_unique<TPenTabletActiveCursorChangedMessage>(TPenTabletCursor::Eraser));
  form.UnblockMainWindow();
  EXPECT_EQ(Log(), QStringList{});
  // A turn the stylus refuses (its tool is in use) is taken at the next unblock.
  S.Stylus->Switches = false;
  Send(std::make_unique<TPenTabletActiveCursorChangedMessage>(TPenTabletCursor::Pen));
  EXPECT_EQ(S.Stylus->Active, TPenTabletCursor::Eraser);
  S.Stylus->Switches = true;
  S.Log->clear();
  // Blocking and unblocking serves only to give the window another chance to take the refused
  // turn.
  form.BlockMainWindow();
  form.UnblockMainWindow();
  EXPECT_EQ(Log(), (QStringList{QStringLiteral("Stylus.SetActive 0"),
                                QStringLiteral("QuickInfo New tablet tool detected: Pen")}));
  EXPECT_EQ(S.Stylus->Active, TPenTabletCursor::Pen);
}

// A turn refused while the tool is in use is taken once a pointer is released over the window,
// after the release has reached the tool; other input leaves it kept.
TEST_F(MainForm, ATurnRefusedDuringAStrokeIsTakenWhenThePointerIsReleased) {
  TMainForm& form = Ready();
  QWindow* window = form.windowHandle();
  ASSERT_NE(window, nullptr);
  S.Stylus->Switches = false;
  Send(std::make_unique<TPenTabletActiveCursorChangedMessage>(TPenTabletCursor::Eraser));
  S.Stylus->Switches = true;
  S.Log->clear();
  // A key release is not a pointer release, so it must leave the kept turn alone, even after the
  // event loop has run.
  QKeyEvent key(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  QApplication::sendEvent(window, &key);
  QApplication::processEvents();
  EXPECT_EQ(Log(), QStringList{});
  const QPointF at(5, 5);
  QMouseEvent release(QEvent::MouseButtonRelease, at, at, window->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(window, &release);
  // Still empty straight after delivery: the turn is taken from the event loop, once the release
  // has been handled. Taking it during delivery would switch the stylus before the tool saw the
  // end of its stroke.
  EXPECT_EQ(Log(), QStringList{});
  QApplication::processEvents();
  EXPECT_EQ(Log(), (QStringList{QStringLiteral("Stylus.SetActive 1"),
                                QStringLiteral("QuickInfo New tablet tool detected: Eraser")}));
  EXPECT_EQ(S.Stylus->Active, TPenTabletCursor::Eraser);
  // Taken once: a later release has nothing to take.
  S.Log->clear();
  QApplication::sendEvent(window, &release);
  QApplication::processEvents();
  EXPECT_EQ(Log(), QStringList{});
}

TEST_F(MainForm, FilesFromALaterStartAndDroppedLocalFilesAreOpened) {
  TMainForm& form = Ready();
  Send(std::make_unique<TSingleInstanceCmdLineArgMessage>(QStringLiteral("/tmp/later.png")));
  QMimeData mixed;
  // One remote address among local files is left out and does not spoil the drop, so both local
  // paths are still opened.
  mixed.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png")), QUrl(QStringLiteral("https://example.org/b.png")),
                 QUrl::fromLocalFile(QStringLiteral("/tmp/c.vmd"))});
  QMimeData remote;
  remote.setUrls({QUrl(QStringLiteral("https://example.org/b.png"))});
  QMimeData text;
  // A path given as plain text is not a file URL, so the drag is refused although the text names a
  // local file.
  text.setText(QStringLiteral("/tmp/a.png"));
  for (QMimeData* data : {&mixed, &remote, &text}) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form.DocumentArea(), &enter);
    EXPECT_EQ(enter.isAccepted(), data == &mixed);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form.DocumentArea(), &drop);
    EXPECT_EQ(drop.isAccepted(), data == &mixed);
  }
  // A file from a later start is handed over, while dropped files are processed in a single call
  // that holds both paths. The remote and text drops leave no line.
  EXPECT_EQ(Log(), (QStringList{QStringLiteral("CommandLine.HandOver /tmp/later.png"),
                                QStringLiteral("CommandLine.Process /tmp/a.png|/tmp/c.vmd")}));
}

struct TClickCase {
  const char* Preference;
  const char* Expected;
};

class MainFormDoubleClick : public MainForm, public testing::WithParamInterface<TClickCase> {};

TEST_P(MainFormDoubleClick, OnTheEmptyAreaRunsThePreferredCommand) {
  TMainForm& form = Ready();
  // Set after the window is ready, so the preference has to be read at the time of the double
  // click.
  S.Preferences->SetValue(TPreferencesEntry::WindowClick, QString::fromLatin1(GetParam().Preference));
  form.DocumentArea().OnDblClick();
  // A row that expects no command has the terminating zero as its first character and is compared
  // with an empty log.
  EXPECT_EQ(Log(), GetParam().Expected[0] ? QStringList{QString::fromLatin1(GetParam().Expected)} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Preferences, MainFormDoubleClick,
                         testing::Values(TClickCase{"None", ""}, TClickCase{"", ""},
                                         TClickCase{"NewDocument", "TNewDocumentCommand.Execute"},
                                         TClickCase{"OpenDocument", "TOpenDocumentCommand.Execute"}));

TEST_F(MainForm, BlockingLocksTabsAndLayoutAndShowsTheOverlay) {
  TMainForm& form = Ready();
  form.BlockMainWindow();
  EXPECT_TRUE(form.BlockOverlayShown());
  form.BlockDocumentSwitching();
  EXPECT_TRUE(form.DocumentArea().TabsLocked());
  form.BlockPalette();
  EXPECT_TRUE(form.DockArea().IsLayoutLocked());
  TFireDockPanelManager& dock = form.DockArea();
  TFireDockControlPanel* closes = dock.AddDockPanel(QStringLiteral("A"), TFireDockPanelArea::LeftDockPanelArea, nullptr);
  TFireDockControlPanel* stays = dock.AddDockPanel(QStringLiteral("B"), TFireDockPanelArea::RightDockPanelArea, nullptr);
  // A locked layout does not stop a panel from being closed. The close is refused only after the
  // Palettes interaction is blocked below, which is a separate switch from BlockPalette.
  dock.CloseDockPanel(closes);
  EXPECT_TRUE(dock.IsDockPanelClosed(closes));
  S.UserInteraction->Block(TInteractions{TInteraction::Palettes});
  dock.CloseDockPanel(stays);
  EXPECT_FALSE(dock.IsDockPanelClosed(stays));
  // Each block has its own counterpart, so all three have to be lifted before the overlay, the
  // tabs and the layout are checked.
  form.UnblockMainWindow();
  form.UnblockDocumentSwitching();
  form.UnblockPalette();
  EXPECT_FALSE(form.BlockOverlayShown());
  EXPECT_FALSE(form.DocumentArea().TabsLocked());
  EXPECT_FALSE(form.DockArea().IsLayoutLocked());
}

TEST_F(MainForm, ActivationImportsTheSystemClipboard) {
  // Uses Create and not Ready, because Ready clears the log and could remove the line looked for.
  // The check reads S.Log itself, as Log() filters that line out.
  TMainForm& form = Create();
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_TRUE(S.Log->contains(QStringLiteral("Clipboard.ImportData")));
}

TEST_F(MainForm, RelaysDocumentChangesToTheActiveTool) {
  Ready();
  S.Documents->New(SmallDocumentData());
  S.Documents->Update(1);
  // Making the first document changes the active one from -1, when there was none, to 1. Updating
  // it afterwards is relayed as an update only, with no second change.
  EXPECT_EQ(Log(), (QStringList{QStringLiteral("Tool.DocumentChanged -1 1"), QStringLiteral("Tool.DocumentUpdated 1")}));
}

} // namespace
