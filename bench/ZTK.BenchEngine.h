#pragma once
// The one memory manager of the benchmark program: a 64 MiB budget (54 MiB of pixels) and a
// private swap folder in a temporary folder, made on first use and kept until the end.

#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/composite/ZTK.Composite.h"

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

// For benchmarks of whole large layers instead: a 3 GiB budget, with the compositing tables
// built; use it or BenchEngine in one program, never both.
inline TZTKMemoryManager& LargeBenchEngine() {
  static QTemporaryDir dir;
  static const std::unique_ptr<TZTKMemoryManager> manager = [] {
    InitCompositeTables();
    auto made = std::make_unique<TZTKMemoryManager>();
    made->SetMaxMemoryByte(int64_t(3) << 30);
    made->SetTempDir(dir.filePath(QStringLiteral("swap")));
    made->Initialize();
    return made;
  }();
  return *manager;
}
