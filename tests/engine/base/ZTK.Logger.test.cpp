/*
 * Checks that the class operations of TZTKLogger reach whichever logger SetDefault installed last,
 * and that loggers are freed at the right time. The installed logger is state of the whole
 * process, so tests that replace it by hand put a TZTKDefaultLogger back at the end, while others
 * let a TLoggerCapture collect the lines. Small TZTKLogger subclasses count destructions or watch
 * calls from inside. The two threaded tests replace the logger in a loop while other threads log
 * through it or ask it what is logged.
 */
#include "engine/base/ZTK.Logger.h"

#include "core/base/Core.Exception.h"
#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using enum TZTKLoggerSeverity;

// Counts its own destruction, to check that the logger owns what is installed.
class TCountingLogger : public TZTKLogger {
public:
  // Keeps a reference, so the counter has to outlive the logger, including one that is still
  // installed.
  explicit TCountingLogger(int& destroyed) : FDestroyed(destroyed) {}
  ~TCountingLogger() override { ++FDestroyed; }
  void Log(TZTKLoggerSeverity, const QString&) override {}

private:
  int& FDestroyed;
};

}  // namespace

// The numbers rise as messages get less important: Error is 0 and Verbose is 3.
TEST(ZTKLogger, SeverityOrdinals) {
  EXPECT_EQ(static_cast<int>(Error), 0);
  EXPECT_EQ(static_cast<int>(Warning), 1);
  EXPECT_EQ(static_cast<int>(Info), 2);
  EXPECT_EQ(static_cast<int>(Verbose), 3);
}

// Inside the tests a bare Error is the enumerator brought in by using enum, while
// TZTKLogger::Error is the logging operation.
TEST(ZTKLogger, ClassOperationsReachTheCurrentLoggerWithTheirSeverity) {
  TLoggerCapture capture;
  TZTKLogger::Error(QStringLiteral("e"));
  TZTKLogger::Warning(QStringLiteral("w"));
  TZTKLogger::Info(QStringLiteral("i"));
  TZTKLogger::Verbose(QStringLiteral("v"));
  const std::vector<TLoggedLine> expected = {
      {Error, "e"}, {Warning, "w"}, {Info, "i"}, {Verbose, "v"}};
  EXPECT_EQ(capture.Lines(), expected);
}

// The two forms join their parts differently: Error gives "text: exception" and Warning gives
// "exception text". A null exception is replaced by the word Exception, and an empty text drops
// its separator too, so "disk full" stands without a colon or a trailing blank.
TEST(ZTKLogger, ExceptionForms) {
  const std::runtime_error plain("disk full");
  const EVelmiraError own(QStringLiteral("Überlauf"));
  struct TCase {
    const char* name;
    bool warning;
    // A pointer, because a missing exception is one of the cases.
    const std::exception* e;
    QString msg;
    TLoggedLine expected;
  };
  const TCase cases[] = {
      {"error, empty text logs the exception alone", false, &plain, "", {Error, "disk full"}},
      {"error, no exception", false, nullptr, "Saving", {Error, "Saving: Exception"}},
      {"error, both", false, &own, "Saving", {Error, "Saving: Überlauf"}},
      {"error, neither", false, nullptr, "", {Error, "Exception"}},
      {"warning, exception text first", true, &plain, "while saving", {Warning, "disk full while saving"}},
      {"warning, empty text", true, &own, "", {Warning, "Überlauf"}},
      {"warning, no exception", true, nullptr, "x", {Warning, "Exception x"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so that Lines() holds the output of this case alone.
    TLoggerCapture capture;
    if (c.warning) {
      TZTKLogger::Warning(c.e, c.msg);
    } else {
      TZTKLogger::Error(c.e, c.msg);
    }
    EXPECT_EQ(capture.Lines(), std::vector<TLoggedLine>{c.expected});
  }
}

TEST(ZTKLogger, SetDefaultFreesTheReplacedLoggerAndNullSwitchesLoggingOff) {
  int destroyed = 0;
  TZTKLogger::SetDefault(std::make_unique<TCountingLogger>(destroyed));
  TZTKLogger::SetDefault(nullptr);
  // Replacing the logger by null already ran the destructor; nothing else held it.
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(TZTKLogger::Current(), nullptr);
  EXPECT_FALSE(TZTKLogger::IsLogged(Error));
  // With no logger installed both forms must simply return, the exception form with a null
  // exception as well.
  TZTKLogger::Error(QStringLiteral("nobody listens"));
  TZTKLogger::Warning(nullptr, QStringLiteral("nobody listens"));
  // Tests that run later in the same process would otherwise find logging switched off.
  TZTKLogger::SetDefault(std::make_unique<TZTKDefaultLogger>());
}

TEST(ZTKDefaultLogger, KeepsOnlyErrorsByDefault) {
  TZTKDefaultLogger logger;
  EXPECT_EQ(logger.Severities(), TZTKLoggerSeverities{Error});
  EXPECT_TRUE(logger.Accepts(Error));
  EXPECT_FALSE(logger.Accepts(Warning));
  EXPECT_FALSE(logger.Accepts(Info));
  EXPECT_FALSE(logger.Accepts(Verbose));
}

// Calls Log directly, without asking Accepts first, so the filtering has to happen inside Log
// itself.
TEST(ZTKDefaultLogger, WritesKeptMessagesToStandardErrorAndDropsTheRest) {
  TZTKDefaultLogger logger;
  testing::internal::CaptureStderr();
  logger.Log(Warning, QStringLiteral("dropped warning"));
  logger.Log(Info, QStringLiteral("dropped info"));
  logger.Log(Verbose, QStringLiteral("dropped verbose"));
  logger.Log(Error, QStringLiteral("kept error"));
  // The exact comparison covers both the line end after the kept message and the absence of the
  // three dropped ones.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "kept error\n");
}

TEST(ZTKLogger, AHeldLoggerOutlivesItsReplacement) {
  // Declared before held, and so destroyed after it: the logger's destructor can still increment
  // it when held lets go at the end of the test.
  int destroyed = 0;
  TZTKLogger::SetDefault(std::make_unique<TCountingLogger>(destroyed));
  const std::shared_ptr<TZTKLogger> held = TZTKLogger::Current();
  TZTKLogger::SetDefault(std::make_unique<TZTKDefaultLogger>());
  // The default has given up its share, but held still owns the logger, so it has not been
  // destroyed.
  EXPECT_EQ(destroyed, 0);
  held->Log(Error, QStringLiteral("still alive"));
  EXPECT_NE(std::dynamic_pointer_cast<TZTKDefaultLogger>(TZTKLogger::Current()), nullptr);
}

// Threads log while the main thread keeps replacing the logger: each call finishes inside
// the logger it found, which lives until that call returns (AddressSanitizer and
// ThreadSanitizer watch the frees).
TEST(ZTKLoggerStress, ReplacingTheLoggerWhileOtherThreadsLog) {
  std::atomic<bool> stop{false};
  std::atomic<int64_t> logged{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      // Relaxed order is enough because the flag carries no other data; the joins below do the
      // synchronising.
      while (!stop.load(std::memory_order_relaxed)) {
        TZTKLogger::Info(QStringLiteral("busy"));
        logged.fetch_add(1, std::memory_order_relaxed);
      }
    });
  }
  for (int i = 0; i < 2000; ++i) {
    TZTKLogger::SetDefault(std::make_unique<TRecordingLogger>(false));
  }
  // The replacements may be over before the threads have had much time to run, so wait until at
  // least 1000 calls were made.
  while (logged.load() < 1000) {
    std::this_thread::yield();
  }
  // Must come before the joins, since the threads loop until they see it.
  stop = true;
  for (std::thread& thread : threads) {
    thread.join();
  }
  TZTKLogger::SetDefault(std::make_unique<TZTKDefaultLogger>());
}

namespace {

// Notes whether it was destroyed while a call was still inside Accepts.
class TWatchedLogger : public TZTKLogger {
public:
  explicit TWatchedLogger(std::atomic<int>& diedInUse) : FDiedInUse(diedInUse) {}
  // A count other than zero means that some thread is still between the two updates in Accepts
  // while the object goes away. The result goes to a counter outside the logger, as FInside dies
  // with it.
  ~TWatchedLogger() override {
    if (FInside.load() != 0) {
      FDiedInUse.fetch_add(1);
    }
  }
  void Log(TZTKLoggerSeverity, const QString&) override {}
  bool Accepts(TZTKLoggerSeverity severity) const override {
    FInside.fetch_add(1);
    // Gives up the processor in the middle of the call, so that a replacement is more likely to
    // fall into it.
    std::this_thread::yield();
    const bool kept = severity != TZTKLoggerSeverity::Verbose;
    FInside.fetch_sub(1);
    return kept;
  }

private:
  std::atomic<int>& FDiedInUse;
  // Mutable because Accepts is const; each logger counts its own callers.
  mutable std::atomic<int> FInside{0};
};

// Asks the current logger again from inside Accepts, as a logger that logs its own checks would.
class TNestingLogger : public TZTKLogger {
public:
  void Log(TZTKLoggerSeverity, const QString&) override {}
  bool Accepts(TZTKLoggerSeverity severity) const override {
    using enum TZTKLoggerSeverity;
    // Only Warning asks again, and it asks for Error, which is answered at once, so the nesting
    // ends after one step: IsLogged(Warning), Accepts(Warning), IsLogged(Error), Accepts(Error).
    return severity == Error || (severity == Warning && IsLogged(Error));
  }
};

}  // namespace

TEST(ZTKLogger, IsLoggedFollowsTheCurrentLoggerAndItsSeverities) {
  // The test keeps its own share so that it can change the severities after the logger is
  // installed.
  auto logger = std::make_shared<TZTKDefaultLogger>();
  TZTKLogger::SetDefault(logger);
  EXPECT_TRUE(TZTKLogger::IsLogged(Error));
  EXPECT_FALSE(TZTKLogger::IsLogged(Verbose));
  // Verbose was just answered with false; the change must show at the next question, so an earlier
  // answer may not be reused.
  logger->SetSeverities({Error, Verbose});
  EXPECT_TRUE(TZTKLogger::IsLogged(Verbose));
  // Installing the same logger a second time must neither free it nor lose its severities.
  TZTKLogger::SetDefault(logger);
  EXPECT_TRUE(TZTKLogger::IsLogged(Verbose));
  TZTKLogger::SetDefault(std::make_shared<TNestingLogger>());
  EXPECT_TRUE(TZTKLogger::IsLogged(Warning));
  EXPECT_FALSE(TZTKLogger::IsLogged(Info));
  TZTKLogger::SetDefault(nullptr);
  EXPECT_FALSE(TZTKLogger::IsLogged(Error));
  TZTKLogger::SetDefault(std::make_unique<TZTKDefaultLogger>());
}

// Threads, some short-lived, ask whether Verbose is logged while the main thread keeps
// replacing the logger: no logger is destroyed while a call is inside its Accepts.
TEST(ZTKLoggerThreads, ReplacingTheLoggerWhileOtherThreadsAskWhatIsLogged) {
  std::atomic<int> diedInUse{0};
  std::atomic<bool> stop{false};
  std::atomic<int64_t> asked{0};
  // A logger is in place before any thread asks: the first ask must find one.
  TZTKLogger::SetDefault(std::make_unique<TWatchedLogger>(diedInUse));
  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t) {
    threads.emplace_back([&] {
      while (!stop.load(std::memory_order_relaxed)) {
        EXPECT_FALSE(TZTKLogger::IsLogged(Verbose));
        asked.fetch_add(1, std::memory_order_relaxed);
      }
    });
  }
  // Each inner thread asks once and ends, so questions also come from threads that have never
  // asked before and that exit while loggers are being replaced.
  threads.emplace_back([&] {
    while (!stop.load(std::memory_order_relaxed)) {
      std::thread([&] { EXPECT_TRUE(TZTKLogger::IsLogged(Error)); }).join();
    }
  });
  // Runs at least 2000 replacements, and goes on until the long-lived threads have asked 1000
  // times.
  for (int i = 0; i < 2000 || asked.load() < 1000; ++i) {
    TZTKLogger::SetDefault(std::make_unique<TWatchedLogger>(diedInUse));
  }
  stop = true;
  for (std::thread& thread : threads) {
    thread.join();
  }
  // Replaces the last watched logger before the count is read, so that its destructor is checked
  // as well.
  TZTKLogger::SetDefault(std::make_unique<TZTKDefaultLogger>());
  EXPECT_EQ(diedInUse.load(), 0);
}
