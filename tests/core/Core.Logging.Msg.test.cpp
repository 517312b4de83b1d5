/*
 * Checks how a log message turns into a line of text: the time in the given locale, a severity
 * word, the thread number and the message. MessageAt builds messages with a fixed local time, so
 * the expected lines hold in whatever time zone the tests run. The last tests cover the time stamp
 * of Create and the bit values of the destinations.
 */
#include "core/Core.Logging.Msg.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// A message created at `time` on 1 February 2024, local time.
TLogMsg MessageAt(QTime time, TZTKLoggerSeverity severity, uint32_t thread, const QString& msg) {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so month 1 is February.
  local.tm_year = 2024 - 1900;
  local.tm_mon = 1;
  local.tm_mday = 1;
  local.tm_hour = time.hour();
  local.tm_min = time.minute();
  local.tm_sec = time.second();
  // A negative value lets mktime find out itself whether daylight saving time applies.
  local.tm_isdst = -1;
  // A time_t made by mktime holds whole seconds, so the milliseconds are added afterwards.
  const auto moment = std::chrono::system_clock::from_time_t(std::mktime(&local)) +
                      std::chrono::milliseconds(time.msec());
  return {moment, severity, thread, msg};
}

} // namespace

TEST(TLogMsg, LineOfTheDocumentedExample) {
  const TLogMsg message =
      MessageAt(QTime(14, 5, 9), TZTKLoggerSeverity::Info, 4812, QStringLiteral("{THistory} Cleared"));
  EXPECT_EQ(message.ToString(QLocale(QLocale::German)), QStringLiteral("14:05:09 [INF] (004812) {THistory} Cleared"));
  EXPECT_EQ(message.ToString(QLocale::c()), QStringLiteral("14:05:09 [INF] (004812) {THistory} Cleared"));
}

TEST(TLogMsg, TimeFollowsTheLocaleWithoutTimeZone) {
  const TLogMsg message = MessageAt(QTime(14, 5, 9), TZTKLoggerSeverity::Info, 1, QStringLiteral("x"));
  EXPECT_EQ(message.ToString(QLocale(QLocale::English, QLocale::UnitedStates)),
            QStringLiteral("2:05:09 PM [INF] (000001) x"));
}

TEST(TLogMsg, SeverityWordsAndThreadDigits) {
  struct TCase {
    TZTKLoggerSeverity severity;
    uint32_t thread;
    const char* expected;
  };
  // The thread number is padded to six digits and not cut. It must be printed as unsigned:
  // 4294967295 would read -1 as a signed 32-bit number.
  const TCase cases[] = {
      {TZTKLoggerSeverity::Error, 7, "09:00:00 [ERR] (000007) m"},
      {TZTKLoggerSeverity::Warning, 1234567, "09:00:00 [WAR] (1234567) m"},
      {TZTKLoggerSeverity::Info, 0, "09:00:00 [INF] (000000) m"},
      {TZTKLoggerSeverity::Verbose, 4294967295u, "09:00:00 [VER] (4294967295) m"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(MessageAt(QTime(9, 0, 0), c.severity, c.thread, QStringLiteral("m")).ToString(QLocale::c()),
              QString::fromUtf8(c.expected));
  }
}

TEST(TLogMsg, MessageTextIsKeptAsIs) {
  // The line break and the percent signs show that the text is not run through a formatter again.
  const TLogMsg message = MessageAt(QTime(9, 0, 0), TZTKLoggerSeverity::Info, 1, QStringLiteral("a\r\nb %d 100%"));
  EXPECT_EQ(message.ToString(QLocale::c()), QStringLiteral("09:00:00 [INF] (000001) a\r\nb %d 100%"));
}

TEST(TLogMsg, LocalTimeOfDayKeepsMilliseconds) {
  EXPECT_EQ(MessageAt(QTime(23, 59, 58, 999), TZTKLoggerSeverity::Info, 1, QString()).LocalTimeOfDay(),
            QTime(23, 59, 58, 999));
}

TEST(TLogMsg, CreateStampsTheCurrentTime) {
  // The creation time must lie between two readings of the same clock.
  const auto before = std::chrono::system_clock::now();
  const TLogMsg message = TLogMsg::Create(TZTKLoggerSeverity::Warning, 12, QStringLiteral("m"));
  EXPECT_GE(message.Time, before);
  EXPECT_LE(message.Time, std::chrono::system_clock::now());
  const int apart = std::abs(message.LocalTimeOfDay().msecsTo(QTime::currentTime()));
  // From 23:59:59.900 to 00:00:00.100 msecsTo gives -86399800, so a distance of nearly a whole day
  // also counts as close.
  EXPECT_TRUE(apart <= 2000 || apart >= 86400000 - 2000) << apart;  // midnight may lie between
  EXPECT_EQ(message.Severity, TZTKLoggerSeverity::Warning);
  EXPECT_EQ(message.Thread, 12u);
  EXPECT_NE(CurrentThreadId(), 0u);
}

TEST(TLogMsgDestinations, OneBitPerDestination) {
  // The destinations are bits of a set, 1 and 2, so both together would give 3.
  EXPECT_EQ(TLogMsgDestinations({TLogMsgDestination::Console}).Bits(), 1);
  EXPECT_EQ(TLogMsgDestinations({TLogMsgDestination::Logfile}).Bits(), 2);
  EXPECT_TRUE(TLogMsgDestinations().IsEmpty());
}
