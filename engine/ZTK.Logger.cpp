#include "engine/ZTK.Logger.h"

#include "core/base/Core.Exception.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace {

// Never destroyed, so that logging while the program's statics end finds a logger or none,
// never a dead one. Each caller holds the logger it loaded until its call returns. A plain
// mutex rather than std::atomic<std::shared_ptr>: this library's atomic shared pointer locks
// with a bit the thread sanitizer cannot see.
struct TCurrentLogger {
  std::mutex Lock;
  std::shared_ptr<TZTKLogger> Logger;
};

TCurrentLogger& CurrentLogger() {
  static auto* current = new TCurrentLogger();
  return *current;
}

QString ExceptionText(const std::exception* e) {
  if (e == nullptr) {
    return QStringLiteral("Exception");
  }
  if (const auto* error = dynamic_cast<const EVelmiraError*>(e)) {
    return error->Message();
  }
  return QString::fromUtf8(e->what());
}

void LogTo(TZTKLoggerSeverity severity, const QString& msg) {
  if (const std::shared_ptr<TZTKLogger> logger = TZTKLogger::Current()) {
    logger->Log(severity, msg);
  }
}

}  // namespace

TZTKLogger::~TZTKLogger() = default;

bool TZTKLogger::Accepts(TZTKLoggerSeverity) const {
  return true;
}

void TZTKLogger::SetDefault(std::shared_ptr<TZTKLogger> logger) {
  TCurrentLogger& current = CurrentLogger();
  std::shared_ptr<TZTKLogger> previous;
  {
    std::lock_guard guard(current.Lock);
    previous = std::exchange(current.Logger, std::move(logger));
  }
}

std::shared_ptr<TZTKLogger> TZTKLogger::Current() {
  TCurrentLogger& current = CurrentLogger();
  std::lock_guard guard(current.Lock);
  return current.Logger;
}

bool TZTKLogger::IsLogged(TZTKLoggerSeverity severity) {
  const std::shared_ptr<TZTKLogger> logger = Current();
  return logger != nullptr && logger->Accepts(severity);
}

void TZTKLogger::Error(const QString& msg) {
  LogTo(TZTKLoggerSeverity::Error, msg);
}

void TZTKLogger::Error(const std::exception* e, const QString& msg) {
  const QString text = ExceptionText(e);
  Error(msg.isEmpty() ? text : QStringLiteral("%1: %2").arg(msg, text));
}

void TZTKLogger::Warning(const QString& msg) {
  LogTo(TZTKLoggerSeverity::Warning, msg);
}

void TZTKLogger::Warning(const std::exception* e, const QString& msg) {
  if (Current() == nullptr) {
    return;
  }
  const QString text = ExceptionText(e);
  Warning(msg.isEmpty() ? text : text + QLatin1Char(' ') + msg);
}

void TZTKLogger::Info(const QString& msg) {
  LogTo(TZTKLoggerSeverity::Info, msg);
}

void TZTKLogger::Verbose(const QString& msg) {
  LogTo(TZTKLoggerSeverity::Verbose, msg);
}

void TZTKDefaultLogger::Log(TZTKLoggerSeverity severity, const QString& msg) {
  if (Accepts(severity)) {
    std::fprintf(stderr, "%s\n", msg.toUtf8().constData());
  }
}

bool TZTKDefaultLogger::Accepts(TZTKLoggerSeverity severity) const {
  return FSeverities.Contains(severity);
}
