#pragma once
// Collects the program log's lines while it lives (any thread may log).

#include "tests/core/Core.Logging.Installed.h"

#include <QStringList>

#include <mutex>

class TLogLines {
public:
  TLogLines() {
    FInstalled.Log().SetOnNewMsg([this](const TLogMsg& msg) {
      std::lock_guard lock(FLock);
      FLines.append(msg.Msg);
    });
  }
  ~TLogLines() { FInstalled.Log().SetOnNewMsg({}); }

  QStringList Lines() const {
    std::lock_guard lock(FLock);
    return FLines;
  }
  bool Contains(const QString& line) const { return Lines().contains(line); }

private:
  TInstalledLog FInstalled;
  mutable std::mutex FLock;
  QStringList FLines;
};
