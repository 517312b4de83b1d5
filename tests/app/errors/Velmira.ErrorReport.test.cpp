/*
 * Checks how an error report is built from the history of event keys, the names of those keys, the
 * captured exception stack and the ID computed from it. Fixed system information, documents, tools
 * and menu state let the report's texts be compared exactly. The stack tests share one pattern:
 * throw, call CurrentExceptionStack inside the handler, then turn the result into lines with
 * FormatExceptionStack. ComputeID digests such lines, and one test starts this program twice to
 * show that the ID stays the same from run to run.
 */
#include "app/errors/Velmira.ErrorReport.h"

#include "app/errors/Velmira.ErrorReport.Linux.h"
#include "core/base/Core.Exception.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FailureKit.h"
#include "tests/support/Velmira.QuietServices.h"

#include <QCoreApplication>
#include <dlfcn.h>
#include <QProcess>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Gives a single line, so the report's system information has two: the ID line that Generate puts
// in front, and this one.
class TFixedSystemInformation : public ISystemInformation {
public:
  QStringList Get(TSystemInformationContents, const QString& errorMsg) override {
    return {QStringLiteral("Error Message:          ") + errorMsg};
  }
};

// Only MainMenu counts as blocked, which gives the session line True,False,False,False.
class TBlockedMenu : public IUserInteraction {
public:
  void Block(TInteractions) override {}
  void Unblock(TInteractions) override {}
  bool IsBlocked(TInteraction interaction) override { return interaction == TInteraction::MainMenu; }
  void Block(TInteractions, const TBlockExceptions&) override {}
};

TErrorReport MakeReport() {
  auto factory = std::make_shared<TExecutingFactory>();
  factory->Executing = {QStringLiteral("Fill"), QStringLiteral("OpenDocument")};
  return TErrorReport(std::make_shared<TFixedSystemInformation>(), std::make_shared<TDataDocuments>(),
                      std::make_shared<TNoTools>(), std::make_shared<TBlockedMenu>(), factory);
}

// Kept out of line so that the throw has a frame of its own; the thread, child and module tests
// rely on this one site.
[[gnu::noinline]] void ThrowAtOneSite() { throw EVelmiraError("one site"); }

// Throws from the bottom of a deep recursion.
[[gnu::noinline]] int Recurse(int depth) {
  if (depth == 0)
    throw std::runtime_error("bottom");
  // Adding 1 after the call leaves work for the return, so this is no plain tail call and the
  // levels stay on the stack.
  return Recurse(depth - 1) + 1;
}

} // namespace

TEST(ErrorReport, HistoryShowsTheLastFourEventsNewestFirstThenTheFirst) {
  struct TCase {
    int Count;
    QStringList Numbers;
  };
  // With 7 events, 7, 6, 5 and 4 are the newest four and 1 is the first; 3 and 2 are left out.
  // With 4 events the first is already among the newest four and must not appear twice.
  const TCase cases[] = {
      {0, {}},
      {3, {"3", "2", "1"}},
      {4, {"4", "3", "2", "1"}},
      {5, {"5", "4", "3", "2", "1"}},
      {7, {"7", "6", "5", "4", "1"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Count);
    // All keys are equal, so the numbers can come only from the positions in the list. Braces
    // instead of parentheses would mean a list of two elements.
    std::vector<int32_t> keys(size_t(c.Count), 4711);
    QStringList numbers;
    for (const QString& line : TErrorReport::HistoryLines(keys)) {
      EXPECT_TRUE(line.endsWith(QStringLiteral(": Unknown (4711)"))) << line.toStdString();
      numbers.append(line.section(u':', 0, 0));
    }
    EXPECT_EQ(numbers, c.Numbers);
  }
}

TEST(ErrorReport, NamesEventsByTheirKeysRange) {
  // The key's range decides the suffix Command, Tool or Preset. A key in no known range, negative
  // ones included, shows its number instead.
  EXPECT_EQ(TErrorReport::EventName(CommandEventsItemId(TCommandName::NewDocument)), QStringLiteral("NewDocumentCommand"));
  EXPECT_EQ(TErrorReport::EventName(ToolEventsKey(TToolEventsID::MoveLayer)), QStringLiteral("MoveLayerTool"));
  EXPECT_EQ(TErrorReport::EventName(ToolEventsKey(TToolEventsID::Stamp)), QStringLiteral("StampTool"));
  EXPECT_EQ(TErrorReport::EventName(PresetEventsKey(TPresetEventsID::Captured)), QStringLiteral("CapturedPreset"));
  EXPECT_EQ(TErrorReport::EventName(4711), QStringLiteral("Unknown (4711)"));
  EXPECT_EQ(TErrorReport::EventName(-1), QStringLiteral("Unknown (-1)"));
}

TEST(ErrorReport, TheIDIsTheDigestOfTheFirstThreeBracketedParts) {
  EXPECT_EQ(TErrorReport::ComputeID({QStringLiteral("Not Available")}), QStringLiteral("A99F9A0C6F9375103C27A2B3DCBB961F"));
  // Brackets pick the part; a line without them counts whole, one without its closing one to its end.
  const QString bracketed = TErrorReport::ComputeID(
      {QStringLiteral("a [m+0x1] f"), QStringLiteral("b [m+0x2] g"), QStringLiteral("[m+0x3"), QStringLiteral("[m+0x4] h")});
  // Three parts are taken, m+0x1, m+0x2 and m+0x3, joined without a separator and put in upper
  // case before the digest. The fourth line has no influence.
  EXPECT_EQ(bracketed, TErrorReport::ComputeID({QStringLiteral("M+0X1M+0X2M+0X3")}));
  EXPECT_EQ(TErrorReport::ComputeID({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")}),
            TErrorReport::ComputeID({QStringLiteral("onetwothree")}));
  EXPECT_EQ(bracketed.size(), 32);
}

TEST(ErrorReport, OutsideAHandlerTheStackIsNotAvailable) {
  TErrorReport report = MakeReport();
  // No exception is being handled, so the stack is the one line Not Available and the ID is the
  // digest of that text, the same constant as in the test before.
  TErrorReportData data = report.Generate(QStringLiteral("boom"));
  EXPECT_EQ(data.ID, QStringLiteral("A99F9A0C6F9375103C27A2B3DCBB961F"));
  EXPECT_EQ(*data.StackTrace, QStringList(QStringLiteral("Not Available")));
  ASSERT_EQ(data.SystemInfo->size(), 2);
  EXPECT_EQ(data.SystemInfo->at(0), QStringLiteral("Error Report ID:        A99F9A0C6F9375103C27A2B3DCBB961F"));
  EXPECT_EQ(data.Msg, QStringLiteral("boom"));
  EXPECT_TRUE(data.History->isEmpty());
  // The state and the active window are the test process's own.
  QStringList session = *data.Session;
  ASSERT_FALSE(session.isEmpty());
  EXPECT_TRUE(session.takeFirst().startsWith(QStringLiteral("State:           ")));
  // Whether there is such a line depends on the process having an active window, so it is dropped
  // before the exact comparison.
  session.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("Active Form:")); });
  const QStringList expectedSession{QStringLiteral("Document Count:  0"),
                                    QStringLiteral("Blocked:         True,False,False,False"),
                                    QStringLiteral("Executing:       Fill->OpenDocument")};
  EXPECT_EQ(session, expectedSession);
  data.Release();
}

TEST(ErrorReport, TheStackOfAThrowInsideTheStandardLibraryIsCaptured) {
  std::vector<int> values(3);
  try {
    (void)values.at(7);
    FAIL() << "at must throw";
  } catch (const std::out_of_range&) {
    const QStringList lines = FormatExceptionStack(CurrentExceptionStack());
    ASSERT_FALSE(lines.isEmpty());
    // The throw happens in code inside the library, so the first line names libstdc++ and not the
    // test program.
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("libstdc++"))) << lines.join(u'\n').toStdString();
    for (const QString& line : lines)
      EXPECT_TRUE(line.contains(QStringLiteral(" [")) && line.contains(QStringLiteral("+0x"))) << line.toStdString();
    // Runs in the same handler, so the report must hold the very stack formatted above.
    TErrorReportData data = MakeReport().Generate(QStringLiteral("at"));
    EXPECT_NE(data.ID, QStringLiteral("A99F9A0C6F9375103C27A2B3DCBB961F"));
    EXPECT_EQ(*data.StackTrace, lines);
    data.Release();
  }
}

TEST(ErrorReport, ADeepRecursionKeepsAtMostSixtyFourFrames) {
  try {
    // Far more levels than a stack has room for, so the count has to stop at MaxFrames.
    Recurse(10000);
  } catch (const std::runtime_error&) {
    const TExceptionStack stack = CurrentExceptionStack();
    EXPECT_EQ(stack.Count, TExceptionStack::MaxFrames);
    const QStringList lines = FormatExceptionStack(stack);
    // Formatting may give fewer lines than there are frames, hence a range and not one number.
    EXPECT_GE(lines.size(), 60);
    EXPECT_LE(lines.size(), 64);
  }
}

TEST(ErrorReport, ThreadsKeepTheirOwnStacks) {
  TExceptionStack other;
  std::thread([&] {
    try {
      Recurse(3);
    } catch (...) {
      // Copied into a variable that outlives the thread; it is read only after join.
      other = CurrentExceptionStack();
    }
  }).join();
  try {
    ThrowAtOneSite();
  } catch (...) {
    const TExceptionStack mine = CurrentExceptionStack();
    EXPECT_NE(FormatExceptionStack(mine), FormatExceptionStack(other));
    // From here on this thread reports the adopted stack, although it is still handling its own
    // exception.
    AdoptExceptionStack(other);
    EXPECT_EQ(FormatExceptionStack(CurrentExceptionStack()), FormatExceptionStack(other));
  }
}

// Run by the next test in a process of its own: prints the ID of a throw at one site.
TEST(ErrorReportChild, PrintsTheIDOfOneThrowSite) {
  if (qEnvironmentVariable("VELMIRA_REPORT_ID_CHILD") != QLatin1String("1"))
    GTEST_SKIP() << "run by TwoRunsOfTheProgramGiveOneIDForOneThrowSite";
  try {
    ThrowAtOneSite();
  } catch (...) {
    const QStringList lines = FormatExceptionStack(CurrentExceptionStack());
    std::printf("ID=%s\n", qPrintable(TErrorReport::ComputeID(lines)));
  }
}

TEST(ErrorReport, TwoRunsOfTheProgramGiveOneIDForOneThrowSite) {
  QStringList ids;
  for (int run = 0; run < 2; ++run) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELMIRA_REPORT_ID_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // Without an application object the path is empty; /proc/self/exe then names the running
    // program.
    child.start(QCoreApplication::applicationFilePath().isEmpty() ? QStringLiteral("/proc/self/exe")
                                                                   : QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ErrorReportChild.PrintsTheIDOfOneThrowSite")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    const qsizetype id = output.indexOf(QStringLiteral("ID="));
    ASSERT_TRUE(id >= 0) << output.toStdString();
    // Skips the three characters of ID= and takes the 32 digits of the digest.
    ids.append(output.mid(id + 3, 32));
  }
  EXPECT_EQ(ids[0], ids[1]);
  // Two runs without a stack would agree as well, on the ID of Not Available; this rules that out.
  EXPECT_NE(ids[0], QStringLiteral("A99F9A0C6F9375103C27A2B3DCBB961F"));
}

// The sanitizers may load the program at one address every run: the lines name each frame by
// its distance from its module's start, whatever the address.
TEST(ErrorReport, FramesAreNamedRelativeToTheirModule) {
  try {
    ThrowAtOneSite();
  } catch (...) {
    const TExceptionStack stack = CurrentExceptionStack();
    const QStringList lines = FormatExceptionStack(stack);
    ASSERT_FALSE(lines.isEmpty());
    Dl_info info{};
    bool found = false;
    // The first line need not belong to Frames[0], so the search goes on until a frame's offset
    // turns up in it.
    for (std::size_t i = 0; i < stack.Count && !found; ++i) {
      // A frame holds a return address, which lies just after the call; one less falls inside the
      // call itself.
      const auto address = reinterpret_cast<uintptr_t>(stack.Frames[i]) - 1;
      ASSERT_TRUE(dladdr(reinterpret_cast<void*>(address), &info));
      // A distance of 0x1a2b becomes +0x00001A2B]: eight digits filled with zeros, in upper case,
      // with the x set back to lower case.
      const QString offset = QStringLiteral("+0x%1]").arg(qulonglong(address - reinterpret_cast<uintptr_t>(info.dli_fbase)),
                                                            8, 16, QLatin1Char('0')).toUpper().replace(QStringLiteral("+0X"), QStringLiteral("+0x"));
      found = lines.at(0).contains(offset);
    }
    EXPECT_TRUE(found) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("app_tests [app_tests+0x"))) << lines.at(0).toStdString();
  }
}
