#include "app/standins/Velmira.StandIn.ErrorHandler.h"

#include "core/base/Core.Exception.h"
#include "core/Core.Logging.h"
#include "tests/engine/ZTK.RecordingLogger.h"

#include <QApplication>
#include <gtest/gtest.h>

TEST(TStandInErrorHandler, MessageNamesThePhaseValue) {
  EXPECT_EQ(TStandInErrorHandler::Message(TErrorCode::Startup), QStringLiteral("An unknown error has occurred (Error: 0)."));
  EXPECT_EQ(TStandInErrorHandler::Message(TErrorCode::Shutdown), QStringLiteral("An unknown error has occurred (Error: 5)."));
  EXPECT_EQ(TStandInErrorHandler::Message(TErrorCode::StartupEnvironmentInit),
            QStringLiteral("An unknown error has occurred (Error: 30)."));
}

// Without a QApplication nothing is shown, and without the request to close it returns.
TEST(TStandInErrorHandler, LogsTheExceptionBeingHandledWithTheMessage) {
  // Other tests of this suite leave an application behind when all run in one process.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    GTEST_SKIP() << "needs a process without a QApplication, as CTest runs it";
  TLoggerCapture capture;
  TStandInErrorHandler handler;
  try {
    throw EVelmiraError("Cannot read Preferences.xml");
  } catch (...) {
    handler.ShowError(TErrorCode::ShutdownPresetsRelease);
  }
  handler.ShowError(TErrorCode::ExecuteCommand, false);
  const std::vector<TLoggedLine> expected{
      {TZTKLoggerSeverity::Error,
       QStringLiteral("{TStandInErrorHandler} An unknown error has occurred (Error: 20). Cannot read Preferences.xml")},
      {TZTKLoggerSeverity::Error, QStringLiteral("{TStandInErrorHandler} An unknown error has occurred (Error: 6).")},
  };
  EXPECT_EQ(capture.Lines(), expected);
}

// A failed read or write names the file and the reason, in the log as in the box.
TEST(TStandInErrorHandler, LogsTheFilesMessageWithItsReason) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    GTEST_SKIP() << "needs a process without a QApplication, as CTest runs it";
  TLoggerCapture capture;
  TStandInErrorHandler handler;
  handler.ShowError(TErrorCode::WritingFile, QStringList{QStringLiteral("picture.vmd"),
                                                          QStringLiteral("No space left on device")});
  const std::vector<TLoggedLine> expected{
      {TZTKLoggerSeverity::Error,
       QStringLiteral("{TStandInErrorHandler} Cannot create or modify the file \"picture.vmd\".\nNo space left on device")},
  };
  EXPECT_EQ(capture.Lines(), expected);
}

TEST(TStandInErrorHandlerDeathTest, TheRequestToCloseEndsTheProcessWithExitCodeOne) {
  EXPECT_EXIT(
      {
        // Nothing logs until a program logger is installed, as the program does at start.
        TLog<void>::Install();
        TLog<void>::Configure({TLogMsgDestination::Console}, TLogSeverities{TZTKLoggerSeverity::Error}, QString());
        TStandInErrorHandler handler;
        try {
          throw EVelmiraError("out of memory");
        } catch (...) {
          handler.ShowError(TErrorCode::StartupPreInit, true);
        }
      },
      ::testing::ExitedWithCode(1), "An unknown error has occurred \\(Error: 1\\)\\. out of memory");
}
