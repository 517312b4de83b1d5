#pragma once
// The one memory manager of the benchmark program: a 64 MiB budget (54 MiB of pixels) and a
// private swap folder in a temporary folder, made on first use and kept until the end.

#include "engine/ZTK.MemoryManager.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>

inline constexpr int64_t BenchBudget = int64_t(64) << 20;

inline TZTKMemoryManager& BenchEngine() {
  static QTemporaryDir dir;
  static const std::unique_ptr<TZTKMemoryManager> manager = [] {
    auto made = std::make_unique<TZTKMemoryManager>();
    made->SetMaxMemoryByte(BenchBudget);
    made->SetTempDir(dir.filePath(QStringLiteral("swap")));
    made->Initialize();
    return made;
  }();
  return *manager;
}

inline QString BenchFolder() {
  return BenchEngine().TempDir();
}
