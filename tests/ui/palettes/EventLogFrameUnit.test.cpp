/*
 * Tests the event log palette with a logger installed for each test. A logged line is filtered by
 * severity on its way in, then waits for the main thread, and enters the list only when that
 * thread serves its queue. The tests therefore log first, call WaitForLines or CheckSynchronize
 * next, and read the list last. The filter is set through the session values or the buttons, and
 * the closing test logs from several threads while the list is cleared and the palette destroyed.
 */
#include "ui/palettes/EventLogFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.ListBox.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QAction>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace EventLogTests {

using S = TZTKLoggerSeverity;

// An empty type whose name is all that matters: it appears in braces before each logged text.
struct TEventLogTag {};
using TTestLog = TLog<TEventLogTag>;

// A program logger of the test's own, the one before it back afterwards.
class EventLogFrame : public testing::Test {
protected:
  // The present logger is taken before Install replaces it; read later, it would be the test's
  // own.
  EventLogFrame() : FPrevious(TZTKLogger::Current()) {
    TLog<>::Install();
    Frame = std::make_unique<TEventLogFrame>(Services.Container);
  }
  ~EventLogFrame() override {
    // The palette goes while the logger it listens to is still the current one; only then is the
    // earlier logger put back.
    Frame.reset();
    TZTKLogger::SetDefault(FPrevious);
  }
  // Serves the main thread until the list holds count lines.
  bool WaitForLines(int count) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Sleeps only when nothing was waiting to be run, so a full queue is worked off without
    // pauses. The time limit turns a lost line into a failed test instead of a hang.
    while (Frame->LogView()->count() < count && std::chrono::steady_clock::now() < limit)
      if (!TMainThread::CheckSynchronize())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Exact equality also fails when more lines arrived than expected, for instance one the filter
    // should have dropped.
    return Frame->LogView()->count() == count;
  }
  QStringList Lines() const {
    QStringList lines;
    for (int i = 0; i < Frame->LogView()->count(); ++i)
      lines << Frame->LogView()->item(i)->text();
    return lines;
  }
  // Sets the filter by loading a session, writing all four keys so that no severity falls back to
  // its default.
  void Shown(TLogSeverities severities) {
    TSessionValues values;
    // The first pair is spelled out so that the element type can be deduced; the braces after it
    // then take the same type.
    for (const auto& [key, severity] : {std::pair{"EventLog.Error", S::Error}, {"EventLog.Warning", S::Warning},
                                        {"EventLog.Info", S::Info}, {"EventLog.Verbose", S::Verbose}})
      values[QString::fromLatin1(key)] = severities.Contains(severity) ? QStringLiteral("1") : QStringLiteral("0");
    ASSERT_TRUE(Frame->LoadSession(&values));
  }

  TPaletteServices Services;
  std::unique_ptr<TEventLogFrame> Frame;

private:
  // Holds the earlier logger, so it stays alive until the destructor makes it current again.
  std::shared_ptr<TZTKLogger> FPrevious;
};

TEST_F(EventLogFrame, TheFilterIsKeptInTheSessionAsNumericBooleans) {
  const struct {
    // A missing key gives the default, not the value loaded before: errors, warnings and
    // information on, verbose off. Any number but zero is true, so -1 and 7 both count; False and
    // true are read as words, and spaces around 0 are ignored. A text that is neither, such as
    // maybe or an empty one, falls back to the default too.
    TSessionValues Stored;
    TLogSeverities Loaded;
  } cases[] = {
      {{}, {S::Error, S::Warning, S::Info}},
      {{{"EventLog.Verbose", "-1"}, {"EventLog.Info", "0"}}, {S::Error, S::Warning, S::Verbose}},
      {{{"EventLog.Error", "False"}, {"EventLog.Verbose", "true"}}, {S::Warning, S::Info, S::Verbose}},
      {{{"EventLog.Error", "maybe"}, {"EventLog.Verbose", ""}}, {S::Error, S::Warning, S::Info}},
      {{{"EventLog.Warning", "7"}, {"EventLog.Info", " 0 "}}, {S::Error, S::Warning}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Frame->LoadSession(&c.Stored));
    EXPECT_TRUE(Frame->Severities() == c.Loaded);
  }
  TSessionValues saved;
  ASSERT_TRUE(Frame->SaveSession(&saved));
  // The last case left errors and warnings on. Saving writes all four keys, with -1 for true and 0
  // for false.
  EXPECT_EQ(saved, (TSessionValues{{"EventLog.Error", "-1"},
                                   {"EventLog.Info", "0"},
                                   {"EventLog.Verbose", "0"},
                                   {"EventLog.Warning", "-1"}}));
  EXPECT_FALSE(Frame->LoadSession(nullptr));
  EXPECT_FALSE(Frame->SaveSession(nullptr));
}

TEST_F(EventLogFrame, ShowsTheChosenSeveritiesAndFollowsTheButtons) {
  Shown({S::Error, S::Warning});
  // The buttons take their pressed state from the loaded filter when this message arrives.
  Services.Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  EXPECT_TRUE(Frame->FilterButton(S::Error)->isChecked());
  EXPECT_TRUE(Frame->FilterButton(S::Warning)->isChecked());
  EXPECT_FALSE(Frame->FilterButton(S::Info)->isChecked());
  // Logged before the warning, so once the warning is in the list this line would be there too if
  // the filter had let it through.
  TTestLog::Info("dropped");
  TTestLog::Warning("kept");
  ASSERT_TRUE(WaitForLines(1));
  EXPECT_EQ(Lines(), QStringList{QStringLiteral("{TEventLogTag} kept")});

  // Pressing Info lets information through; what was dropped stays dropped.
  Frame->FilterButton(S::Info)->click();
  EXPECT_TRUE(Frame->Severities().Contains(S::Info));
  TTestLog::Info("now shown");
  ASSERT_TRUE(WaitForLines(2));
  EXPECT_EQ(Lines().last(), QStringLiteral("{TEventLogTag} now shown"));

  Frame->MenuClear()->trigger();
  // Clearing removes the lines but not the connection to the logger, as the error after it shows.
  EXPECT_EQ(Frame->LogView()->count(), 0);
  TTestLog::Error("after the clear");
  EXPECT_TRUE(WaitForLines(1));
}

TEST_F(EventLogFrame, KeepsTheLastTenThousandLines) {
  Shown({S::Info});
  for (int i = 0; i <= TEventLogFrame::MaxLines; ++i)
    TTestLog::Info("line %d", i);
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (Lines().isEmpty() || Lines().last() != QStringLiteral("{TEventLogTag} line 10000")) {
    ASSERT_LT(std::chrono::steady_clock::now(), limit);
    if (!TMainThread::CheckSynchronize())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(Frame->LogView()->count(), TEventLogFrame::MaxLines);
  EXPECT_EQ(Lines().first(), QStringLiteral("{TEventLogTag} line 1"));
}

// A change of style recolours the shared images: the buttons and the lines listed take them
// again, each line its own severity's; another preference leaves them.
QRgb EventLogShade(TZTKLoggerSeverity severity, int blue) {
  // The kit answers a list past its own with the one at its remainder.
  const auto list = TPaletteImages(int(TPaletteImages::EventLog) % TShadedPaletteImages::Lists);
  return TShadedPaletteImages::Shade(list, EventLogSeverityImage(severity), blue);
}

TEST_F(EventLogFrame, TheIconsFollowTheStyle) {
  Shown({S::Error, S::Warning, S::Info});
  // The order differs from that of the severities, so icons given by position in the filter would
  // not match.
  TTestLog::Warning("warning");
  TTestLog::Error("error");
  TTestLog::Info("info");
  ASSERT_TRUE(WaitForLines(3));
  const auto lineShades = [this] {
    std::vector<QRgb> shades;
    for (int i = 0; i < Frame->LogView()->count(); ++i)
      shades.push_back(TShadedPaletteImages::ShadeOf(Frame->LogView()->item(i)->icon()));
    return shades;
  };
  const auto expected = [](int blue) {
    std::vector<QRgb> shades;
    for (const S severity : {S::Warning, S::Error, S::Info})
      shades.push_back(EventLogShade(severity, blue));
    return shades;
  };
  EXPECT_EQ(lineShades(), expected(200));
  // Only the shared images change here. The lines keep the icons they hold until the palette is
  // told to take them again.
  Services.Images->Recolour(90);
  // A change of another preference must not renew the icons, so the old shade, 200, is still
  // expected.
  Services.Messenger->SendMessage(nullptr, TPreferencesEntryChangedMessage(TPreferencesEntry::HistoryCount));
  EXPECT_EQ(lineShades(), expected(200));
  Services.Messenger->SendMessage(nullptr, TPreferencesEntryChangedMessage(TPreferencesEntry::Style));
  EXPECT_EQ(lineShades(), expected(90));
  // The verbose button is renewed as well, though the filter leaves that severity out.
  for (const S severity : {S::Error, S::Warning, S::Info, S::Verbose})
    EXPECT_EQ(TShadedPaletteImages::ShadeOf(Frame->FilterButton(severity)->icon()), EventLogShade(severity, 90));
  // Lines after the change take the new icons.
  TTestLog::Error("later");
  ASSERT_TRUE(WaitForLines(4));
  EXPECT_EQ(lineShades().back(), EventLogShade(S::Error, 90));
}

using EventLogFrameThreads = EventLogFrame;

// Four threads log while the list is cleared and the palette goes: each thread's lines keep
// their order, and the logging threads never wait for the palette.
TEST_F(EventLogFrameThreads, ThreadsLogWhileTheListIsClearedAndThePaletteGoes) {
  Shown({S::Info});
  constexpr int Threads = 4, Lines = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < Threads; ++t)
    threads.emplace_back([t] {
      // The thread's number is captured by value, since the loop variable changes while the
      // threads run. Each line reads thread:index.
      for (int i = 0; i < Lines; ++i)
        TTestLog::Info("%d:%d", t, i);
    });
  // Serves the main thread while the others log and clears the list halfway, so lines come in both
  // before and after the clear.
  for (int i = 0; i < 20; ++i) {
    TMainThread::CheckSynchronize();
    if (i == 10)
      Frame->MenuClearClick();
  }
  ASSERT_TRUE(WaitForLines(Frame->LogView()->count()));
  // Starts at -1 so that a thread's first line, index 0, already counts as greater.
  std::vector<int> last(Threads, -1);
  // The constant Lines above hides the fixture's method of that name, so the call needs this->.
  for (const QString& line : this->Lines()) {
    // Takes the part after the first space, which drops the tag in braces. From "{TEventLogTag}
    // 2:17" remains 2:17, thread 2 and index 17.
    const QStringList parts = line.section(QLatin1Char(' '), 1).split(QLatin1Char(':'));
    ASSERT_EQ(parts.size(), 2) << line.toStdString();
    const int thread = parts[0].toInt(), index = parts[1].toInt();
    // The index only has to grow, not to follow directly, because the clear removes lines from the
    // middle of a thread's run.
    EXPECT_GT(index, last[std::size_t(thread)]);
    last[std::size_t(thread)] = index;
  }
  // The palette goes while the threads still log.
  Frame.reset();
  // The threads are joined after the palette is gone, so lines logged in between meet no palette.
  // They end before the fixture puts the earlier logger back.
  for (std::thread& thread : threads)
    thread.join();
}

} // namespace EventLogTests
