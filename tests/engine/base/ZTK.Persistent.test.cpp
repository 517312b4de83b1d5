/*
 * Checks the update bracket of TZTKPersistent, its Assign error and the lock of
 * TZTKThreadPersistent, mostly through the lines they log. A TLoggerCapture has to exist before
 * the calls whose lines a test compares. Each BeginUpdate raises a count that EndUpdate lowers,
 * and an EndUpdate too many is reported as an error and the count set right again.
 */
#include "engine/base/ZTK.Persistent.h"

#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using enum TZTKLoggerSeverity;

// Adds nothing but its name, which the lock traces and the conversion error must show in place of
// the base class.
class TThing : public TZTKThreadPersistent {};

// Runs body on a fresh object under a recording logger; the count must end at 0.
std::vector<TLoggedLine> LogOf(void (*body)(TZTKPersistent&)) {
  TLoggerCapture capture;
  TZTKPersistent object;
  body(object);
  EXPECT_EQ(object.UpdateCount(), 0);
  return capture.Lines();
}

}  // namespace

// The error quotes the count before the call, 0, and the trace the count after lowering it, -1;
// LogOf then finds it back at 0.
TEST(ZTKPersistent, EndUpdateOnAFreshObjectIsReportedAndRepaired) {
  const std::vector<TLoggedLine> expected = {
      {Error, "Unpaired TZTKPersistent.EndUpdate (0)"},
      {Verbose, "TZTKPersistent.EndUpdate (-1)"},
  };
  EXPECT_EQ(LogOf([](TZTKPersistent& o) { o.EndUpdate(); }), expected);
}

// BeginUpdate logs the count before raising it, EndUpdate the count after lowering it, so the
// lines of a matching pair carry the same number: 0, 1, 1, 0.
TEST(ZTKPersistent, NestedBracketsLogTheirCounts) {
  const std::vector<TLoggedLine> expected = {
      {Verbose, "TZTKPersistent.BeginUpdate (0)"},
      {Verbose, "TZTKPersistent.BeginUpdate (1)"},
      {Verbose, "TZTKPersistent.EndUpdate (1)"},
      {Verbose, "TZTKPersistent.EndUpdate (0)"},
  };
  EXPECT_EQ(LogOf([](TZTKPersistent& o) {
              o.BeginUpdate();
              o.BeginUpdate();
              EXPECT_EQ(o.UpdateCount(), 2);
              o.EndUpdate();
              o.EndUpdate();
            }),
            expected);
}

// Two surplus calls must not leave a debt: if the count stayed at -2, the BeginUpdate below would
// give -1 instead of 1.
TEST(ZTKPersistent, ARepairedCountStillPairsLaterBrackets) {
  TLoggerCapture capture;
  TZTKPersistent object;
  object.EndUpdate();
  object.EndUpdate();
  object.BeginUpdate();
  EXPECT_EQ(object.UpdateCount(), 1);
  object.EndUpdate();
  EXPECT_EQ(object.UpdateCount(), 0);
}

// Declining Verbose silences the bracket and lock traces, but the report of the unpaired EndUpdate
// is an Error and still arrives.
TEST(ZTKPersistent, VerboseTracesAreSkippedWhenTheLoggerDeclinesThem) {
  TLoggerCapture capture(/*keepVerbose=*/false);
  TThing thing;
  thing.BeginUpdate();
  thing.EndUpdate();
  thing.Lock();
  thing.Unlock();
  thing.EndUpdate();
  const std::vector<TLoggedLine> expected = {{Error, "Unpaired TZTKPersistent.EndUpdate (0)"}};
  EXPECT_EQ(capture.Lines(), expected);
}

TEST(ZTKPersistent, AssignBetweenUnrelatedObjectsRaisesTheConversionError) {
  TZTKPersistent target;
  TThing source;
  try {
    target.Assign(&source);
    FAIL() << "no exception";
  } catch (const EZTKConvertError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Cannot assign a TThing to a TZTKPersistent"));
  }
  try {
    target.Assign(nullptr);
    FAIL() << "no exception";
  } catch (const EZTKConvertError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Cannot assign a nil to a TZTKPersistent"));
  }
}

// Unlock is traced under the word Leave, not under its own name.
TEST(ZTKThreadPersistent, LockAndUnlockAreTracedWithTheClassName) {
  TLoggerCapture capture;
  TThing thing;
  thing.Lock();
  thing.Unlock();
  const std::vector<TLoggedLine> expected = {
      {Verbose, "TZTKThreadPersistent.Lock (TThing)"},
      {Verbose, "TZTKThreadPersistent.Leave (TThing)"},
  };
  EXPECT_EQ(capture.Lines(), expected);
}

TEST(ZTKThreadPersistent, LockExcludesOtherThreads) {
  TThing thing;
  int counter = 0;
  std::vector<std::jthread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        thing.Lock();
        ++counter;
        thing.Unlock();
      }
    });
  }
  // Destroying a jthread joins it, so all increments are done before the counter is read.
  threads.clear();
  EXPECT_EQ(counter, 8000);
}
