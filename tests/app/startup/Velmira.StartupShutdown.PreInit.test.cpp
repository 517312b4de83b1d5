/*
 * Covers log set-up and the failure path of the first start-up task. The log tests call the set-up
 * functions directly with a chosen start time and, where files are involved, a temporary folder.
 * The last test runs the whole task in a child process, because the failure ends the process.
 */
#include "app/startup/Velmira.StartupShutdown.PreInit.h"

#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"
#include "app/errors/Velmira.ErrorHandler.h"
#include "app/errors/Velmira.UnhandledExceptionHandler.h"
#include "app/settings/Velmira.Preferences.h"
#include "core/Core.Logging.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/core/Core.Logging.Installed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PreInitLogSetUp, FileNameIsDayMonthYearHyphenTime) {
  struct TCase {
    QDateTime start;
    const char* expected;
  };
  // Each part is padded with zeros: 1 February 2024 at 14:05:09 gives 01022024-140509. Day comes
  // before month, so the same date with the two swapped would begin with 0201.
  const TCase cases[] = {
      {QDateTime(QDate(2024, 2, 1), QTime(14, 5, 9)), "01022024-140509.log"},
      {QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)), "31122023-235959.log"},
      {QDateTime(QDate(2025, 7, 4), QTime(0, 0, 0)), "04072025-000000.log"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(LogFileNameAt(c.start), QString::fromUtf8(c.expected));
  }
}

TEST(PreInitLogSetUp, LoggingOnCreatesTheFoldersAndConfiguresConsoleAndFile) {
  QTemporaryDir dir;
  // Two levels that do not exist yet, so the set-up has to create the parent as well as the folder
  // itself.
  const QString logsPath = dir.filePath(QStringLiteral("Velmira/Logs"));
  TInstalledLog installed;

  const QString fileName = SetUpLogging(true, logsPath, QDateTime(QDate(2024, 2, 1), QTime(14, 5, 9)));

  EXPECT_EQ(fileName, logsPath + QStringLiteral("/01022024-140509.log"));
  EXPECT_TRUE(QFileInfo(logsPath).isDir());
  TLog<>& log = installed.Log();
  EXPECT_EQ(log.LogFileName(), fileName);
  EXPECT_EQ(log.Destinations(), (TLogMsgDestinations{TLogMsgDestination::Console, TLogMsgDestination::Logfile}));
  EXPECT_EQ(log.Severities(), (TLogSeverities{TZTKLoggerSeverity::Error, TZTKLoggerSeverity::Warning,
                                              TZTKLoggerSeverity::Info}));
}

TEST(PreInitLogSetUp, LoggingOffConfiguresNothing) {
  QTemporaryDir dir;
  const QString logsPath = dir.filePath(QStringLiteral("Logs"));
  TInstalledLog installed;
  // An empty name is the answer when logging is off; neither the folder nor the log's settings are
  // touched.
  EXPECT_EQ(SetUpLogging(false, logsPath, QDateTime::currentDateTime()), QString());
  EXPECT_FALSE(QFileInfo::exists(logsPath));
  EXPECT_TRUE(installed.Log().Destinations().IsEmpty());
  EXPECT_EQ(installed.Log().LogFileName(), QString());
}

namespace {

[[noreturn]] void RunPreInitWithoutAUserFolder(const QString& blocked) {
  // Has to come before InitializeFolders, so that the blocked path is in place when the folders
  // are worked out.
  qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));
  InitializeFolders(ProgramBuildInformation());
  TLog<>::Install();
  TLog<>::Configure({TLogMsgDestination::Console}, {TZTKLoggerSeverity::Error}, QString());
  TContainer container;
  container.Build();
  TStartupShutdownPreInitTask task(std::make_shared<TTestMessenger>(), std::make_shared<TErrorHandler>(container),
                                   std::make_shared<TPreferences>(),
                                   std::make_shared<TUnhandledExceptionHandler>(container));
  task.Execute();
  // Reached if the task returns. Code 0 then differs from the expected 1 and the death test fails.
  std::exit(0);
}

} // namespace

TEST(PreInitTask, AUserFolderThatCannotBeMadeEndsTheStartInPhase1) {
  // With this style the child starts the test program again and runs this test from its beginning,
  // so it makes a temporary folder and blocking file of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QTemporaryDir dir;
  // A file where the data home's folder should be: nothing can be made below it.
  const QString blocked = dir.filePath(QStringLiteral("file"));
  QFile file(blocked);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EXIT(RunPreInitWithoutAUserFolder(blocked), ::testing::ExitedWithCode(1),
              "An unknown error has occurred \\(Error: 1\\)\\. Cannot create the folder");
}
