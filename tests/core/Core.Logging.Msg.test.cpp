#include "core/Core.Logging.Msg.h"

#include <gtest/gtest.h>

namespace {

TLogMsg MessageAt(QTime time, TZTKLoggerSeverity severity, uint32_t thread, const QString& msg) {
  return {QDateTime(QDate(2024, 2, 1), time), severity, thread, msg};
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
  const TLogMsg message = MessageAt(QTime(9, 0, 0), TZTKLoggerSeverity::Info, 1, QStringLiteral("a\r\nb %d 100%"));
  EXPECT_EQ(message.ToString(QLocale::c()), QStringLiteral("09:00:00 [INF] (000001) a\r\nb %d 100%"));
}

TEST(TLogMsg, CreateStampsTheCurrentLocalTime) {
  const QDateTime before = QDateTime::currentDateTime();
  const TLogMsg message = TLogMsg::Create(TZTKLoggerSeverity::Warning, 12, QStringLiteral("m"));
  EXPECT_GE(message.Time, before);
  EXPECT_LE(message.Time, QDateTime::currentDateTime());
  EXPECT_EQ(message.Severity, TZTKLoggerSeverity::Warning);
  EXPECT_EQ(message.Thread, 12u);
  EXPECT_NE(CurrentThreadId(), 0u);
}

TEST(TLogMsgDestinations, OneBitPerDestination) {
  EXPECT_EQ(TLogMsgDestinations({TLogMsgDestination::Console}).Bits(), 1);
  EXPECT_EQ(TLogMsgDestinations({TLogMsgDestination::Logfile}).Bits(), 2);
  EXPECT_TRUE(TLogMsgDestinations().IsEmpty());
}
