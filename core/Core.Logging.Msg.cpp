#include "core/Core.Logging.Msg.h"

#include "core/Core.Format.h"

#include <algorithm>
#include <ctime>
#include <unistd.h>

namespace {

// The locale's long time format without its time-zone field: the log shows the local
// time of day only.
QString LongTimeFormat(const QLocale& locale) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  QString result;
  bool quoted = false;
  for (QChar c : format) {
    if (c == QLatin1Char('\''))
      quoted = !quoted;
    if (quoted || c != QLatin1Char('t'))
      result.append(c);
  }
  return result.simplified();
}

} // namespace

// The C library's clock and local-time conversion: a log line must stay cheap, and
// QDateTime's local time re-reads the zone on every call when TZ is not set.
TLogMsg TLogMsg::Create(TZTKLoggerSeverity severity, uint32_t thread, const QString& msg) {
  return {std::chrono::system_clock::now(), severity, thread, msg};
}

QTime TLogMsg::LocalTimeOfDay() const {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(Time);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceSecond = Time - std::chrono::system_clock::from_time_t(seconds);
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count();
  return QTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(milliseconds));
}

QString TLogMsg::ToString(const QLocale& locale) const {
  return Format("%s [%s] (%.6u) %s", locale.toString(LocalTimeOfDay(), LongTimeFormat(locale)),
                SeverityWord(Severity), Thread, Msg);
}

QString SeverityWord(TZTKLoggerSeverity severity) {
  switch (severity) {
  case TZTKLoggerSeverity::Error:
    return QStringLiteral("ERR");
  case TZTKLoggerSeverity::Warning:
    return QStringLiteral("WAR");
  case TZTKLoggerSeverity::Info:
    return QStringLiteral("INF");
  case TZTKLoggerSeverity::Verbose:
    return QStringLiteral("VER");
  }
  return QString();
}

uint32_t CurrentThreadId() {
  thread_local const uint32_t id = static_cast<uint32_t>(::gettid());
  return id;
}
