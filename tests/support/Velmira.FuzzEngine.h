#pragma once
// The image engine started once per fuzzing process, with a small memory budget and its swap
// in a temporary folder, so that a run never takes much whatever sizes the input claims.

#include "engine/ZTK.MemoryManager.h"
#include "engine/composite/ZTK.Composite.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>

inline void StartFuzzEngine() {
  static QTemporaryDir dir;
  static const std::unique_ptr<TZTKMemoryManager> manager = [] {
    InitCompositeTables();
    auto made = std::make_unique<TZTKMemoryManager>();
    made->SetMaxMemoryByte(int64_t(256) << 20);
    made->SetTempDir(dir.filePath(QStringLiteral("swap")));
    made->Initialize();
    return made;
  }();
}
