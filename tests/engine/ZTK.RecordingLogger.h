#pragma once
// A logger for tests: installed as the engine's current logger for the test's lifetime,
// it keeps every message it receives; the default logger is reinstalled afterwards.

#include "engine/base/ZTK.Logger.h"

#include <QString>

#include <mutex>
#include <ostream>
#include <utility>
#include <vector>

struct TLoggedLine {
  TZTKLoggerSeverity Severity;
  QString Msg;
  friend bool operator==(const TLoggedLine&, const TLoggedLine&) = default;
};

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const TLoggedLine& line, std::ostream* os) {
  *os << '{' << static_cast<int>(line.Severity) << ", ";
  PrintTo(line.Msg, os);
  *os << '}';
}

class TRecordingLogger : public TZTKLogger {
public:
  explicit TRecordingLogger(bool keepVerbose) : FKeepVerbose(keepVerbose) {}
  bool Accepts(TZTKLoggerSeverity severity) const override {
    return FKeepVerbose || severity != TZTKLoggerSeverity::Verbose;
  }
  void Log(TZTKLoggerSeverity severity, const QString& msg) override {
    std::lock_guard lock(FMutex);
    FLines.push_back({severity, msg});
  }
  std::vector<TLoggedLine> Lines() const {
    std::lock_guard lock(FMutex);
    return FLines;
  }

private:
  const bool FKeepVerbose;
  mutable std::mutex FMutex;
  std::vector<TLoggedLine> FLines;
};

// Installs a recording logger (that declines Verbose messages unless keepVerbose) and restores the default one when it goes out of scope.
class TLoggerCapture {
public:
  explicit TLoggerCapture(bool keepVerbose = true) {
    auto logger = std::make_unique<TRecordingLogger>(keepVerbose);
    FLogger = logger.get();
    TZTKLogger::SetDefault(std::move(logger));
  }
  ~TLoggerCapture() { TZTKLogger::SetDefault(std::make_unique<TZTKDefaultLogger>()); }
  TLoggerCapture(const TLoggerCapture&) = delete;
  TLoggerCapture& operator=(const TLoggerCapture&) = delete;

  std::vector<TLoggedLine> Lines() const { return FLogger->Lines(); }

private:
  TRecordingLogger* FLogger;
};
