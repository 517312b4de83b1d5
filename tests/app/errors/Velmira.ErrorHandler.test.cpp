/*
 * Checks how TErrorHandler turns an error code into a message and chooses the way to show it.
 * ShowError fills the text for the code, translates it for the user, and shows either a plain box
 * or, with extended reporting or an unhandled exception, a report in the fatal error form. The
 * services come from a container and may be missing, in which case the handler falls back to what
 * is there. For a fatal error it ends by calling the terminate function, which most tests replace
 * so that the process lives on.
 */
#include "app/errors/Velmira.ErrorHandler.h"

#include "app/settings/Velmira.Preferences.h"
#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.ErrorReport.h"
#include "core/contracts/Velmira.Interfaces.Forms.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Keeps the text that the handler passes in and answers with a fixed ID, by which a test can tell
// this report from one the handler makes itself.
class TRecordingReport : public IErrorReport {
public:
  QStringList Messages;
  QString Screenshot;
  TErrorReportData Generate(const QString& errorMsg) override {
    Messages.append(errorMsg);
    TErrorReportData report = TErrorReportData::Create(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), errorMsg);
    report.StackTrace->append(QStringLiteral("velmira [velmira+0x00001000] Run"));
    report.Screenshot = Screenshot;
    return report;
  }
};

class TRecordingForm : public IFatalErrorForm {
public:
  struct TShown {
    QString Message, ID, ReportMsg;
    // Noted while the form is being shown, because the handler removes the screenshot file before
    // ShowError returns.
    bool ScreenshotThere = false;
  };
  std::vector<TShown> Shown;
  void Show(const QString& errorMsg, const TErrorReportData& report) override {
    Shown.push_back({errorMsg, report.ID, report.Msg, report.HasContent(TErrorReportDataContent::Screenshot)});
  }
};

// The handler's services, each registered only when the test asks for it.
struct TErrorHandlerRun {
  TContainer Container;
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TPreferences> Preferences = std::make_shared<TPreferences>();
  std::shared_ptr<TRecordingReport> Report = std::make_shared<TRecordingReport>();
  std::shared_ptr<TRecordingForm> Form = std::make_shared<TRecordingForm>();
  // Counts calls of the replaced terminate function; a non-fatal error must leave it at 0.
  int Terminated = 0;
  // Declared last and so destroyed first, before the container and the services it works with.
  std::unique_ptr<TErrorHandler> Handler;

  TErrorHandlerRun(bool report, bool form, bool extended) {
    Container.RegisterInstance<IDialogs>(Dialogs);
    Container.RegisterInstance<IPreferences>(Preferences);
    // The user reads another language; the report keeps the source text.
    Container.RegisterInstance<ILocalization>(std::make_shared<TStandInLocalization>(
        [](const QString& text) { return QStringLiteral("[de] ") + text; }));
    // A service that is switched off is not registered at all, which is a different case from one
    // that fails when called.
    if (report)
      Container.RegisterInstance<IErrorReport>(Report);
    if (form)
      Container.RegisterInstance<IFatalErrorForm>(Form);
    Container.Build();
    Preferences->SetValue(TPreferencesEntry::ExtendedErrorReporting, extended);
    Handler = std::make_unique<TErrorHandler>(Container, [this] { ++Terminated; });
  }
};

} // namespace

TEST(ErrorHandler, WithoutExtendedReportingShowsThePhasesNumberInABoxAndMakesNoReport) {
  TErrorHandlerRun run(true, true, false);
  // No arguments are given, so the code's own number fills the placeholder: 23 for this phase.
  run.Handler->ShowError(TErrorCode::StartupPaintCoreInit);
  ASSERT_EQ(run.Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(run.Dialogs->Boxes()[0].Message, QStringLiteral("[de] An unknown error has occurred (Error: 23)."));
  EXPECT_EQ(run.Dialogs->Boxes()[0].OwnType, TOVTMsgDlgType::Error);
  EXPECT_TRUE(run.Report->Messages.isEmpty());
  EXPECT_TRUE(run.Form->Shown.empty());
  EXPECT_EQ(run.Terminated, 0);
}

// Arguments are filled in a single pass. The file name a%s.vmd contains a placeholder itself and
// must come out unchanged, not be filled again.
TEST(ErrorHandler, FillsPlaceholdersOnceAndShowsAMessageWhoseArgumentsDoNotFitAsItIs) {
  struct TCase {
    TErrorCode Phase;
    QStringList Args;
    const char* Shown;
  };
  // The last two rows don't fit: one lacks an argument for %s, the other offers "x" for %d. The
  // text is then shown with its placeholder, since an error message must not fail over its own
  // formatting.
  const TCase cases[] = {
      {TErrorCode::ReadingFile, {QStringLiteral("a%s.vmd")}, "[de] Cannot read the file \"a%s.vmd\"."},
      {TErrorCode::WritingFile, {QStringLiteral("b%d.vmd")}, "[de] Cannot create or modify the file \"b%d.vmd\"."},
      {TErrorCode::ReadingFile, {}, "[de] Cannot read the file \"%s\"."},
      {TErrorCode::ExecuteCommand, {QStringLiteral("x")}, "[de] An unknown error has occurred (Error: %d)."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Shown);
    // A new run for each row, so that the count of boxes starts at zero.
    TErrorHandlerRun run(true, true, false);
    run.Handler->ShowError(c.Phase, c.Args);
    ASSERT_EQ(run.Dialogs->Boxes().size(), 1u);
    EXPECT_EQ(run.Dialogs->Boxes()[0].Message, QString::fromUtf8(c.Shown));
  }
}

TEST(ErrorHandler, AnUnhandledExceptionAlwaysMakesAFullReportInTheSourceLanguage) {
  // Extended reporting is off, yet the form and not the box must appear.
  TErrorHandlerRun run(true, true, false);
  // The given argument takes the place of the code's number, hence -1 in the text.
  run.Handler->ShowError(TErrorCode::UnhandledException, QStringList{QStringLiteral("-1")});
  EXPECT_TRUE(run.Dialogs->Boxes().empty());
  EXPECT_EQ(run.Report->Messages, QStringList(QStringLiteral("An unknown error has occurred (Error: -1).")));
  ASSERT_EQ(run.Form->Shown.size(), 1u);
  // The user reads the translated text, while the report in the same form keeps the source text.
  EXPECT_EQ(run.Form->Shown[0].Message, QStringLiteral("[de] An unknown error has occurred (Error: -1)."));
  EXPECT_EQ(run.Form->Shown[0].ReportMsg, QStringLiteral("An unknown error has occurred (Error: -1)."));
  EXPECT_EQ(run.Form->Shown[0].ID, QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
}

TEST(ErrorHandler, MissingServicesGiveABareReportOrABoxOrOnlyTheLog) {
  {
    // Without a report service the form still opens, with a bare report that the handler makes
    // itself.
    TErrorHandlerRun run(false, true, true);
    run.Handler->ShowError(TErrorCode::ExecuteCommand);
    ASSERT_EQ(run.Form->Shown.size(), 1u);
    EXPECT_EQ(run.Form->Shown[0].ID, QStringLiteral("00000000000000000000000000000000"));
    EXPECT_EQ(run.Form->Shown[0].ReportMsg, QStringLiteral("An unknown error has occurred (Error: 6)."));
  }
  {
    TErrorHandlerRun run(true, false, true);
    // Without the form the report is still generated, and the message goes to a box instead.
    run.Handler->ShowError(TErrorCode::ExecuteCommand);
    ASSERT_EQ(run.Dialogs->Boxes().size(), 1u);
    EXPECT_EQ(run.Report->Messages.size(), 1);
  }
  {
    // Not even preferences or dialogs are registered. The block has no expectation of its own: it
    // passes if ShowError returns without throwing.
    TContainer empty;
    empty.Build();
    TErrorHandler handler(empty, [] {});
    handler.ShowError(TErrorCode::ReadingFile, QStringList{QStringLiteral("a.vmd")});
  }
}

TEST(ErrorHandler, ReleasesTheReportsScreenshotAfterTheWindowClosed) {
  TErrorHandlerRun run(true, true, true);
  QTemporaryDir folder;
  run.Report->Screenshot = folder.filePath(QStringLiteral("shot.jpg"));
  QFile shot(run.Report->Screenshot);
  ASSERT_TRUE(shot.open(QIODevice::WriteOnly));
  shot.close();
  // The file must exist while the form is shown and be gone afterwards. Removing it earlier would
  // leave the form without its picture.
  run.Handler->ShowError(TErrorCode::ExecuteCommand);
  ASSERT_EQ(run.Form->Shown.size(), 1u);
  EXPECT_TRUE(run.Form->Shown[0].ScreenshotThere);
  EXPECT_FALSE(QFile::exists(run.Report->Screenshot));
}

TEST(ErrorHandler, AFailingServiceIsLoggedAndNothingEscapes) {
  class TThrowingDialogs : public TFakeDialogs {
  public:
    int MessageBox(const QString&, TOVTMsgDlgType, const TOVTMsgDlgButtons&) override {
      // Stands for a display failure in the very call that reports the error.
      throw EVelmiraError("no display");
    }
  };
  TContainer container;
  container.RegisterInstance<IDialogs>(std::make_shared<TThrowingDialogs>());
  container.Build();
  int terminated = 0;
  TErrorHandler handler(container, [&] { ++terminated; });
  // The second argument marks the error as fatal, so terminate must be called exactly once despite
  // the exception from the box.
  EXPECT_NO_THROW(handler.ShowError(TErrorCode::StartupPreInit, true));
  EXPECT_EQ(terminated, 1) << "the process ends even when the message failed";
}

TEST(ErrorHandlerDeathTest, AFatalErrorEndsTheProcessWithExitCodeOneWithoutShutDown) {
  // This style starts the test program anew for the child, which avoids forking a process that may
  // already have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // No terminate function is passed, so the handler's own one runs. If ShowError returned, the
  // block would leave with code 0 and print the exit message; code 1 and an empty error stream
  // rule out both.
  EXPECT_EXIT(
      {
        TContainer container;
        container.Build();
        TErrorHandler handler(container);
        // A shut-down would run this; the fatal path runs nothing more.
        std::atexit([] { std::fputs("shut down\n", stderr); });
        try {
          throw EVelmiraError("out of memory");
        } catch (...) {
          // Called inside the catch block, so the exception is still the current one while the
          // handler runs.
          handler.ShowError(TErrorCode::StartupPreInit, true);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "^$");
}
