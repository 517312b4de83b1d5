#include "core/Core.Logging.Msg.h"

#include "core/Core.Format.h"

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

TLogMsg TLogMsg::Create(TZTKLoggerSeverity severity, uint32_t thread, const QString& msg) {
  return {QDateTime::currentDateTime(), severity, thread, msg};
}

QString TLogMsg::ToString(const QLocale& locale) const {
  return Format("%s [%s] (%.6u) %s", locale.toString(Time.time(), LongTimeFormat(locale)), SeverityWord(Severity),
                Thread, Msg);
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
