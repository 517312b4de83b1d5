#pragma once
// The image engine started once per fuzzing process, with a small memory budget and its swap
// in a temporary folder, and a check that lets commands take only a little memory, so that a
// run never takes much whatever sizes the input claims.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "engine/tiles/ZTK.MemoryManager.h"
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

// Sizes up to 4096 on a side and operations under 64 MiB pass.
class TFuzzCheck : public ICheck {
public:
  bool IsMemoryOk(TCheckMemory, int64_t required) override { return required < (int64_t(64) << 20); }
  bool IsSizeOk(int32_t width, int32_t height) override {
    return width >= 1 && height >= 1 && width <= 4096 && height <= 4096;
  }
};
