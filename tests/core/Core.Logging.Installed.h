#pragma once
// Installs the program logger for a test's lifetime and the engine's default logger afterwards.

#include "core/Core.Logging.h"

class TInstalledLog {
public:
  TInstalledLog() { TLog<>::Install(); }
  ~TInstalledLog() { TZTKLogger::SetDefault(std::make_unique<TZTKDefaultLogger>()); }
  TInstalledLog(const TInstalledLog&) = delete;
  TInstalledLog& operator=(const TInstalledLog&) = delete;

  TLog<>& Log() const { return *TLog<>::Installed(); }
};
