/*
 * Checks the path of a log call from TLog of a class to its takers. The class form puts the class
 * name in braces before the text and passes the message to the default logger. With TInstalledLog
 * that is the program logger, which hands it to the console, the log file and the observer
 * according to its settings. With TLoggerCapture the tests look at the tagged lines themselves.
 * The default logger is shared by the whole process, so each test sets up its own and must not
 * depend on settings of an earlier one.
 */
#include "core/Core.Logging.h"

#include "tests/core/Core.Logging.Installed.h"
#include "tests/engine/ZTK.RecordingLogger.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <vector>

// Classes whose logs carry their names; a namespace keeps them apart from the suite's other
// classes of these names.
namespace Logged {
// The classes are empty because the logs use only their names; the namespace does not show up in
// the tag, which is {TFoo}.
class TFoo {};
class THistory {};
} // namespace Logged

namespace {

// Collects what the observer receives.
struct TObserved {
  // Guards Messages while the observer appends. The tests read the list without it, after their
  // own log calls on the same thread have returned.
  std::mutex Lock;
  std::vector<TLogMsg> Messages;
  TLogNewMsgEvent Observer() {
    // The function keeps a pointer to this object, so nothing may be logged through it once the
    // object is gone.
    return [this](const TLogMsg& message) {
      std::lock_guard guard(Lock);
      Messages.push_back(message);
    };
  }
};

QByteArray ReadLogFile(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const TLogMsgDestinations ConsoleAndFile{TLogMsgDestination::Console, TLogMsgDestination::Logfile};
const TLogSeverities StartupSeverities{TZTKLoggerSeverity::Error, TZTKLoggerSeverity::Warning,
                                       TZTKLoggerSeverity::Info};

} // namespace

TEST(TLog, UnconfiguredWritesNothingButTheObserverSeesEverything) {
  TInstalledLog installed;
  TObserved observed;
  installed.Log().SetOnNewMsg(observed.Observer());
  testing::internal::CaptureStderr();
  // No severities or destinations are set here, so the observer is the only taker; it gets even
  // Verbose messages.
  TLog<Logged::THistory>::Error("broken");
  TLog<Logged::THistory>::Verbose("traced %d", 5);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_EQ(observed.Messages.size(), 2u);
  EXPECT_EQ(observed.Messages[0].Msg, QStringLiteral("{THistory} broken"));
  EXPECT_EQ(observed.Messages[1].Msg, QStringLiteral("{THistory} traced 5"));
  EXPECT_EQ(observed.Messages[1].Severity, TZTKLoggerSeverity::Verbose);
  EXPECT_EQ(observed.Messages[1].Thread, CurrentThreadId());
}

TEST(TLog, ConfiguredWritesConsoleAndFileButVerboseOnlyReachesTheObserver) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath(QStringLiteral("01022024-140509.log"));
  TInstalledLog installed;
  TObserved observed;
  installed.Log().SetOnNewMsg(observed.Observer());
  // The observer was set before this call and must survive it, as the count of two messages at the
  // end shows.
  TLog<>::Configure(ConsoleAndFile, StartupSeverities, fileName);

  testing::internal::CaptureStderr();
  TLog<Logged::THistory>::Info("Cleared");
  TLog<Logged::THistory>::Verbose("Pushed %d items", 3);
  const std::string console = testing::internal::GetCapturedStderr();

  // The time at the start of the line varies, so only the rest is compared. The thread number is
  // padded with zeros to six digits, as in the log line itself.
  const QString expectedTail = QStringLiteral(" [INF] (%1) {THistory} Cleared").arg(CurrentThreadId(), 6, 10, QLatin1Char('0'));
  EXPECT_TRUE(QString::fromStdString(console).endsWith(expectedTail + QLatin1Char('\n'))) << console;
  // StartupSeverities leaves out Verbose, so its line may appear neither here nor in the file.
  EXPECT_EQ(console.find("VER"), std::string::npos);
  const QString file = QString::fromUtf8(ReadLogFile(fileName));
  EXPECT_TRUE(file.endsWith(expectedTail + QStringLiteral("\r\n"))) << file.toStdString();
  // One line end means one line: Verbose did not reach the file.
  EXPECT_EQ(file.count(QStringLiteral("\r\n")), 1);
  EXPECT_EQ(observed.Messages.size(), 2u);
}

TEST(TLog, AcceptsOnlyWhatSomeoneTakes) {
  TInstalledLog installed;
  TLog<>& log = installed.Log();
  // A message needs a taker: either an observer, or a destination together with a severity that is
  // switched on. The steps below add these one at a time.
  EXPECT_FALSE(log.Accepts(TZTKLoggerSeverity::Error));
  log.SetSeverities(StartupSeverities);
  EXPECT_FALSE(log.Accepts(TZTKLoggerSeverity::Error));  // no destination yet
  log.SetDestinations({TLogMsgDestination::Console});
  EXPECT_TRUE(log.Accepts(TZTKLoggerSeverity::Error));
  EXPECT_FALSE(log.Accepts(TZTKLoggerSeverity::Verbose));
  // An observer takes each severity, even one that the settings leave out.
  log.SetOnNewMsg([](const TLogMsg&) {});
  EXPECT_TRUE(log.Accepts(TZTKLoggerSeverity::Verbose));
  // Passing null removes the observer, and the settings alone decide again.
  log.SetOnNewMsg(nullptr);
  EXPECT_FALSE(log.Accepts(TZTKLoggerSeverity::Verbose));
}

TEST(TLog, SameFileNameKeepsTheOpenFileAndANewNameSwitchesFiles) {
  QTemporaryDir dir;
  const QString first = dir.filePath(QStringLiteral("first.log"));
  const QString moved = dir.filePath(QStringLiteral("moved.log"));
  const QString second = dir.filePath(QStringLiteral("second.log"));
  TInstalledLog installed;
  TLog<>::Configure({TLogMsgDestination::Logfile}, StartupSeverities, first);
  TLog<Logged::TFoo>::Info("one");
  // The open file follows its rename; a reopened one would not.
  ASSERT_TRUE(QFile::rename(first, moved));
  // Setting the name that is already in use must keep the open file. If it were reopened, "two"
  // would go to a new first.log and the renamed file would hold one line.
  installed.Log().SetLogFileName(first);
  TLog<Logged::TFoo>::Info("two");
  EXPECT_FALSE(QFile::exists(first));
  EXPECT_EQ(ReadLogFile(moved).count("{TFoo}"), 2);

  installed.Log().SetLogFileName(second);
  EXPECT_EQ(installed.Log().LogFileName(), second);
  TLog<Logged::TFoo>::Info("three");
  // The count stays at 2 because "three" went to the new file.
  EXPECT_EQ(ReadLogFile(moved).count("{TFoo}"), 2);
  EXPECT_TRUE(ReadLogFile(second).endsWith("{TFoo} three\r\n"));
}

TEST(TLog, AnUnopenableLogFileNeverReachesTheCaller) {
  QTemporaryDir dir;
  TInstalledLog installed;
  // The folder "missing" does not exist, so opening the file fails on both calls; the failure goes
  // to stderr and not to the caller.
  TLog<>::Configure({TLogMsgDestination::Logfile}, StartupSeverities, dir.filePath(QStringLiteral("missing/run.log")));
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(TLog<Logged::TFoo>::Error("first"));
  EXPECT_NO_THROW(TLog<Logged::TFoo>::Error("second"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Cannot open the log file"), std::string::npos);
}

TEST(TLog, ConfigureIsIgnoredWhileAnotherLoggerIsInstalled) {
  TLoggerCapture capture;
  // The capture has taken the place of the program logger, so there is none to return and
  // Configure has nothing to set.
  EXPECT_EQ(TLog<>::Installed(), nullptr);
  EXPECT_NO_THROW(TLog<>::Configure(ConsoleAndFile, StartupSeverities, QStringLiteral("/nonexistent/x.log")));
}

TEST(TLogOfClass, TagsWithTheClassNameAndFormatsBeforeTagging) {
  TLoggerCapture capture;
  TLog<Logged::TFoo>::Info("Count %d", 3);
  // A single string without arguments is not treated as a format, so its percent sign stays.
  TLog<Logged::TFoo>::Warning(QStringLiteral("plain 100%"));
  TLog<Logged::TFoo>::Error("%s of %d", QStringLiteral("Layer"), 2);
  TLog<Logged::THistory>::Verbose("Cleared");
  const std::vector<TLoggedLine> expected{
      {TZTKLoggerSeverity::Info, QStringLiteral("{TFoo} Count 3")},
      {TZTKLoggerSeverity::Warning, QStringLiteral("{TFoo} plain 100%")},
      {TZTKLoggerSeverity::Error, QStringLiteral("{TFoo} Layer of 2")},
      {TZTKLoggerSeverity::Verbose, QStringLiteral("{THistory} Cleared")},
  };
  EXPECT_EQ(capture.Lines(), expected);
}

TEST(TLogOfClass, ExceptionFormsCombineWithTheExceptionText) {
  TLoggerCapture capture;
  const std::runtime_error boom("boom");
  // The two forms place the exception text differently: Error appends it after a colon, Warning
  // puts it in front of the tag.
  TLog<Logged::TFoo>::Error(boom, "Reading");
  TLog<Logged::TFoo>::Warning(boom, "Reading");
  const std::vector<TLoggedLine> expected{
      {TZTKLoggerSeverity::Error, QStringLiteral("{TFoo} Reading: boom")},
      {TZTKLoggerSeverity::Warning, QStringLiteral("boom {TFoo} Reading")},
  };
  EXPECT_EQ(capture.Lines(), expected);
}

TEST(TLogOfClass, DeclinedMessagesNeverReachTheLogger) {
  // This capture declines Verbose, so neither the formatted nor the plain call may leave a line.
  TLoggerCapture capture(/*keepVerbose=*/false);
  TLog<Logged::TFoo>::Verbose("never %d", 1);
  TLog<Logged::TFoo>::Verbose("never");
  EXPECT_TRUE(capture.Lines().empty());
  // With no default logger at all, a log call must simply do nothing.
  TZTKLogger::SetDefault(nullptr);
  EXPECT_NO_THROW(TLog<Logged::TFoo>::Error("nobody listens"));
}
