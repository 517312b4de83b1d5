#pragma once
// The engine started once per fuzzing process for the VMD targets, and the limits their
// loaders pass as the header check: small documents and bitmaps, so that a run never
// allocates much whatever sizes the input claims.

#include "engine/ZTK.MemoryManager.h"
#include "engine/composite/ZTK.Composite.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>

inline void StartVMDFuzzEngine() {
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

inline bool VMDFuzzSizeOk(uint32_t width, uint32_t height, uint8_t bpp) {
  return width <= 2048 && height <= 2048 && uint64_t(width) * height * bpp <= (uint64_t(16) << 20);
}
