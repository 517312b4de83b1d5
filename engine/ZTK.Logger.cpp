#include "engine/ZTK.Logger.h"

#include "core/Core.Exception.h"

#include <atomic>
#include <cstdio>

namespace {

// Plain pointer, constant-initialised and never destroyed, so that logging during static
// destruction after the end of this unit finds no logger instead of a dead one.
constinit std::atomic<TZTKLogger*> CurrentLogger{nullptr};

// Installs the default logger when the unit starts and frees whichever logger is current
// when it ends.
struct TLoggerLifetime {
  TLoggerLifetime() { TZTKLogger::SetDefault(std::make_unique<TZTKDefaultLogger>()); }
  ~TLoggerLifetime() { TZTKLogger::SetDefault(nullptr); }
};
const TLoggerLifetime LoggerLifetime;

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
  if (TZTKLogger* logger = CurrentLogger.load(std::memory_order_acquire)) {
    logger->Log(severity, msg);
  }
}

}  // namespace

TZTKLogger::~TZTKLogger() = default;

bool TZTKLogger::Accepts(TZTKLoggerSeverity) const {
  return true;
}

void TZTKLogger::SetDefault(std::unique_ptr<TZTKLogger> logger) {
  delete CurrentLogger.exchange(logger.release(), std::memory_order_acq_rel);
}

TZTKLogger* TZTKLogger::Current() {
  return CurrentLogger.load(std::memory_order_acquire);
}

bool TZTKLogger::IsLogged(TZTKLoggerSeverity severity) {
  const TZTKLogger* logger = Current();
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
