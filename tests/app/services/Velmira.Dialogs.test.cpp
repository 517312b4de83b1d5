/*
 * Checks the service behind message boxes, text input and folder choice, which gets its
 * preferences, translation and windows from outside. Most tests give it scripted replacements that
 * return a set answer and record what reached them, so no window opens. Messages tied to a
 * preference offer a check box that can switch them off for later. One test calls from a worker
 * thread, and the last ones use the real message dialog, which needs a running Qt application.
 */
#include "app/services/Velmira.Dialogs.h"

#include "core/Core.MainThread.h"
#include "view/ZTK.Event.h"
#include "tests/app/TestApplication.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Answers as told and keeps what it was asked.
class TScriptedPresenter : public IMessageDialogPresenter {
public:
  int Answer = ModalResult::OK;
  bool TickCheckBox = false;
  int Shown = 0;
  // Can only go from true to false, so a single call on another thread is remembered until the end
  // of the test.
  bool AllOnMainThread = true;
  TOVTMsgDlgButtons Buttons;
  QString Message, Details, Title;
  bool HadCheckBox = false, CheckBoxOnEntry = false;

  int ShowMessage(const QString& message, const QString& details, TOVTMsgDlgType type, TOVTMsgDlgButtons buttons,
                  const TOVTTranslate& translate, bool* doNotShowAgain) override {
    AllOnMainThread = AllOnMainThread && TMainThread::IsMainThread();
    ++Shown;
    Message = message;
    Details = details;
    Buttons = buttons;
    // Passing the type's caption through the given translator puts both the type and the
    // translation into one text that a test can compare.
    Title = translate(MsgDlgTypeCaption(type));
    // A null pointer is how the service asks for a box without a check box.
    HadCheckBox = doNotShowAgain != nullptr;
    if (doNotShowAgain) {
      // The flag carries the state in both directions, so the incoming value has to be kept before
      // the scripted one overwrites it.
      CheckBoxOnEntry = *doNotShowAgain;
      *doNotShowAgain = TickCheckBox;
    }
    return Answer;
  }
  bool InputQuery(const QString&, const QString&, const TOVTTranslate&, QString& value) override {
    ++Shown;
    // Any answer but OK counts as cancelled and leaves the value untouched, so a changed value
    // after a cancel must come from the service.
    if (Answer != ModalResult::OK)
      return false;
    value = QStringLiteral("edited");
    return true;
  }
};

class TScriptedFileDialogs : public IFileDialogs {
public:
  QString Chosen;
  QString StartedAt;
  bool SelectDirectory(const QString&, QString& value) override {
    // Recorded before value may be overwritten, since the same argument brings the starting folder
    // in and takes the chosen one out.
    StartedAt = value;
    // An empty Chosen plays the user cancelling.
    if (Chosen.isEmpty())
      return false;
    value = Chosen;
    return true;
  }
};

class Dialogs : public testing::Test {
protected:
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TScriptedPresenter> Presenter = std::make_shared<TScriptedPresenter>();
  std::shared_ptr<TScriptedFileDialogs> Files = std::make_shared<TScriptedFileDialogs>();
  // Must stay the last member, because it is built from the three above. The localization puts ~
  // before every text, so translated text can be told from plain text.
  TDialogs Service{Preferences,
                   std::make_shared<TStandInLocalization>([](const QString& text) { return QStringLiteral("~") + text; }),
                   Presenter, Files};
};

TEST_F(Dialogs, PlatformTypesAndButtonsMapByPositionAndName) {
  EXPECT_EQ(Service.MessageBox(QStringLiteral("Saved"), TMsgDlgType::Information, {TMsgDlgBtn::OK, TMsgDlgBtn::Cancel}),
            ModalResult::OK);
  // The sets are compared by their bits, so the platform's buttons must have become the dialog's
  // own buttons of the same names.
  EXPECT_EQ(Presenter->Buttons.Bits(), (TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK, TOVTMsgDlgBtn::Cancel}.Bits()));
  EXPECT_EQ(Presenter->Title, QStringLiteral("~Information"));
  EXPECT_FALSE(Presenter->HadCheckBox);
  EXPECT_EQ(DialogTypeFrom(TMsgDlgType::Confirmation), TOVTMsgDlgType::Confirmation);
  EXPECT_EQ(DialogButtonsFrom({TMsgDlgBtn::NoToAll, TMsgDlgBtn::Close}).Bits(),
            (TOVTMsgDlgButtons{TOVTMsgDlgBtn::NoToAll, TOVTMsgDlgBtn::Close}.Bits()));
}

TEST_F(Dialogs, NotificationBoxesPassTheDetails) {
  Service.NotificationBox(QStringLiteral("Failed"), QStringLiteral("because"), TMsgDlgType::Error, {TMsgDlgBtn::OK});
  EXPECT_EQ(Presenter->Details, QStringLiteral("because"));
  EXPECT_EQ(Presenter->Message, QStringLiteral("Failed"));
}

// Preference is the stored value before the call, where true means the message is still shown. An
// ExpectedShown of 0 means the box must be skipped.
struct TSwitchableCase {
  const char* Name;
  TVariantValue Preference;
  bool Tick;
  int Answer;
  int ExpectedAnswer;
  int ExpectedShown;
  TVariantValue ExpectedPreference;
};

class DialogsSwitchable : public Dialogs, public testing::WithParamInterface<TSwitchableCase> {};

TEST_P(DialogsSwitchable, StoreTheCheckBoxOnlyAfterAnAgreeingAnswer) {
  if (!GetParam().Preference.IsEmpty())
    Preferences->SetValue(TPreferencesEntry::WarningRecovery, GetParam().Preference);
  Presenter->TickCheckBox = GetParam().Tick;
  Presenter->Answer = GetParam().Answer;
  EXPECT_EQ(Service.MessageBox(QStringLiteral("Restore?"), TOVTMsgDlgType::Warning,
                               TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK, TOVTMsgDlgBtn::Cancel},
                               TPreferencesEntry::WarningRecovery),
            GetParam().ExpectedAnswer);
  EXPECT_EQ(Presenter->Shown, GetParam().ExpectedShown);
  EXPECT_EQ(Preferences->GetValue(TPreferencesEntry::WarningRecovery), GetParam().ExpectedPreference);
  // A skipped box leaves the presenter's records at their starting values, so they say something
  // only if it was shown.
  if (Presenter->Shown > 0) {
    EXPECT_TRUE(Presenter->Buttons.Contains(TOVTMsgDlgBtn::DoNotShowAgain));
    EXPECT_TRUE(Presenter->HadCheckBox);
    // The box is offered unticked although the preference is true: a tick means do not show again,
    // the opposite of what is stored.
    EXPECT_FALSE(Presenter->CheckBoxOnEntry);
  }
}

// The bare numbers are the modal results 1 OK, 2 Cancel, 5 Ignore, 6 Yes and 7 No. A switched-off
// message answers 0 without asking, although the presenter would have said 1. A tick is stored as
// false after OK, Yes or Ignore; after Cancel or No it is dropped and the message stays on.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogsSwitchable,
    testing::Values(
        TSwitchableCase{"SwitchedOffShowsNothing", TVariantValue(false), true, 1, 0, 0, TVariantValue(false)},
        TSwitchableCase{"TickedAndCancelKeepsItOn", TVariantValue(true), true, ModalResult::Cancel, 2, 1,
                        TVariantValue(true)},
        TSwitchableCase{"TickedAndOKSwitchesItOff", TVariantValue(true), true, ModalResult::OK, 1, 1,
                        TVariantValue(false)},
        TSwitchableCase{"UntickedAndOKKeepsItOn", TVariantValue(true), false, ModalResult::OK, 1, 1,
                        TVariantValue(true)},
        TSwitchableCase{"TickedAndYesSwitchesItOff", TVariantValue(true), true, ModalResult::Yes, 6, 1,
                        TVariantValue(false)},
        TSwitchableCase{"TickedAndNoKeepsItOn", TVariantValue(true), true, ModalResult::No, 7, 1, TVariantValue(true)},
        TSwitchableCase{"TickedAndIgnoreSwitchesItOff", TVariantValue(true), true, ModalResult::Ignore, 5, 1,
                        TVariantValue(false)}),
    [](const testing::TestParamInfo<TSwitchableCase>& info) { return std::string(info.param.Name); });

TEST_F(Dialogs, WithoutPreferencesASwitchableMessageIsShownPlain) {
  // With no preferences there is nowhere to store a tick, so no check box is offered, but the box
  // still appears and its answer is returned. With no localization the title stays Warning,
  // without the ~ mark.
  TDialogs service(nullptr, nullptr, Presenter, Files);
  EXPECT_EQ(service.MessageBox(QStringLiteral("x"), TOVTMsgDlgType::Warning, TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK},
                               TPreferencesEntry::WarningRecovery),
            1);
  EXPECT_FALSE(Presenter->HadCheckBox);
  EXPECT_EQ(Presenter->Title, QStringLiteral("Warning"));
}

TEST_F(Dialogs, TheCheckBoxStateGoesBackWhateverTheAnswer) {
  // Starts true while the presenter hands back false, so both directions can be seen. The new
  // state returns even after Cancel, unlike a message tied to a preference, where Cancel discards
  // the tick.
  bool doNotShowAgain = true;
  Presenter->Answer = ModalResult::Cancel;
  Presenter->TickCheckBox = false;
  Service.NotificationBox(QStringLiteral("m"), QStringLiteral("d"), TOVTMsgDlgType::Information,
                          TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK}, doNotShowAgain);
  EXPECT_TRUE(Presenter->CheckBoxOnEntry);
  EXPECT_FALSE(doNotShowAgain);
}

TEST_F(Dialogs, InputQueryChangesTheValueOnlyWhenConfirmed) {
  QString value = QStringLiteral("before");
  Presenter->Answer = ModalResult::Cancel;
  EXPECT_FALSE(Service.InputQuery(QStringLiteral("Name"), QStringLiteral("Name:"), value));
  EXPECT_EQ(value, QStringLiteral("before"));
  Presenter->Answer = ModalResult::OK;
  EXPECT_TRUE(Service.InputQuery(QStringLiteral("Name"), QStringLiteral("Name:"), value));
  EXPECT_EQ(value, QStringLiteral("edited"));
}

TEST_F(Dialogs, SelectDirectoryStartsAtTheValue) {
  QString folder = QStringLiteral("/start");
  // Chosen is still empty, so this call is cancelled and the folder must keep its start value.
  EXPECT_FALSE(Service.SelectDirectory(QStringLiteral("Folder"), folder));
  EXPECT_EQ(Files->StartedAt, QStringLiteral("/start"));
  EXPECT_EQ(folder, QStringLiteral("/start"));
  Files->Chosen = QStringLiteral("/chosen");
  EXPECT_TRUE(Service.SelectDirectory(QStringLiteral("Folder"), folder));
  EXPECT_EQ(folder, QStringLiteral("/chosen"));
}

// A worker's message box runs on the main thread while that thread waits for the worker.
TEST_F(Dialogs, AWorkersBoxIsServedWhileTheMainThreadWaits) {
  TZTKEvent finished(TZTKEventWaitMode::Synchronize);
  // Written by the worker and read here, so it is atomic; -1 is no answer the presenter gives,
  // which shows whether the call ever returned.
  std::atomic<int> answer{-1};
  Presenter->Answer = ModalResult::Yes;
  std::thread worker([&] {
    // The answer is stored before the event is set, so it is there once the wait has succeeded.
    answer = Service.MessageBox(QStringLiteral("Go on?"), TMsgDlgType::Confirmation, {TMsgDlgBtn::Yes, TMsgDlgBtn::No});
    finished.SetEvent();
  });
  // The wait has to come before join. A join alone would block the main thread without serving the
  // box, and the worker, waiting for its answer, would never end.
  EXPECT_EQ(finished.WaitFor(60000), TWaitResult::wrSignaled);
  worker.join();
  EXPECT_EQ(answer.load(), ModalResult::Yes);
  EXPECT_TRUE(Presenter->AllOnMainThread);
}

// The real message dialog: Enter presses the default button; Escape always answers Cancel (2),
// as the message dialog itself defines.
struct TKeyCase {
  const char* Name;
  TOVTMsgDlgButtons Buttons;
  int Enter, Escape;
};

class DialogsKeys : public testing::TestWithParam<TKeyCase> {
protected:
  // Qt widgets need a QApplication, so it has to exist before the first box is built.
  void SetUp() override { TestApplication(); }

  // Shows the box and presses the key in the modal dialog as soon as it is up.
  int Answer(Qt::Key key) {
    TDialogs service(nullptr, nullptr, std::make_shared<TMessageDialogPresenter>(), std::make_shared<TFileDialogs>());
    // MessageBox does not return until the dialog closes, so the key has to come from a timer that
    // runs inside the dialog's own event loop. The timer repeats every 10 ms: ticks before the
    // dialog is up find no modal widget and do nothing. It is local, so it stops when this method
    // returns.
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [key] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack. It goes to the dialog itself, whichever button has the focus.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(dialog, &press);
      }
    });
    timer.start();
    return service.MessageBox(QStringLiteral("Question"), TOVTMsgDlgType::Confirmation, GetParam().Buttons);
  }
};

TEST_P(DialogsKeys, EnterPressesTheDefaultAndEscapeAnswersCancel) {
  // Each call builds and closes its own box, so the first key has no effect on the second.
  EXPECT_EQ(Answer(Qt::Key_Return), GetParam().Enter);
  EXPECT_EQ(Answer(Qt::Key_Escape), GetParam().Escape);
}

// Escape gives 2 even where there is no Cancel button, as with Yes and No or with OK alone. Enter
// gives the default button's result: Yes is 6, OK is 1, and among Abort, Retry and Ignore it is
// Retry with 4, not the first one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogsKeys,
    testing::Values(TKeyCase{"YesNo", {TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::No}, 6, 2},
                    TKeyCase{"AbortRetryIgnore", {TOVTMsgDlgBtn::Abort, TOVTMsgDlgBtn::Retry, TOVTMsgDlgBtn::Ignore}, 4, 2},
                    TKeyCase{"OK", {TOVTMsgDlgBtn::OK}, 1, 2},
                    TKeyCase{"OKCancel", {TOVTMsgDlgBtn::OK, TOVTMsgDlgBtn::Cancel}, 1, 2},
                    TKeyCase{"YesNoCancel", {TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::No, TOVTMsgDlgBtn::Cancel}, 6, 2}),
    [](const testing::TestParamInfo<TKeyCase>& info) { return std::string(info.param.Name); });

// The platform's Cancel stands at the right end of the row.
TEST(DialogsPlatformButtons, CancelStandsAtTheRightEnd) {
  TestApplication();
  // Builds the form without showing it, so the button row can be examined with no event loop.
  // Cancel is named first in the set, so its place at the end cannot come from the order given
  // here.
  std::unique_ptr<TMessageForm> form =
      CreateMessageDialog(QStringLiteral("Question"), {}, TOVTMsgDlgType::Confirmation,
                          DialogButtonsFrom({TMsgDlgBtn::Cancel, TMsgDlgBtn::Yes, TMsgDlgBtn::No}),
                          [](const QString& text) { return text; }, false);
  // back() on an empty list is undefined, so the test stops here unless all three buttons exist.
  ASSERT_EQ(form->Buttons.size(), 3u);
  // The translator returns its text unchanged, so the plain caption can be compared.
  EXPECT_EQ(form->Buttons.back()->text(), QStringLiteral("Cancel"));
}

} // namespace
