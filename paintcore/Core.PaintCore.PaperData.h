#pragma once
// The paper texture of a stroke: a Gray8 texture repeated over the document, sampled at an
// offset that may move at every painting step. The texture stays owned by its preset; the
// paper only looks at it.

#include "engine/base/ZTK.Types.h"
#include "paintcore/Core.PaintCore.Buffer.h"

#include <cstdint>

class TPaintCoreRandom;

class TPaintCorePaperData {
public:
  TPaintCorePaperData() = default;
  explicit TPaintCorePaperData(const TPaintCoreBufferView& data);

  // With randomize a new offset of (0 .. width - 2, 0 .. height - 2); otherwise (0, 0).
  void Update(bool randomize, TPaintCoreRandom& random);
  // The texel under document pixel (x, y); a constant 255 without texture.
  const uint8_t* GetValue(int32_t x, int32_t y) const;

  const TPaintCoreBufferView& Data() const { return FData; }
  TPoint Offset() const { return FOffset; }

private:
  TPaintCoreBufferView FData;
  TPoint FOffset;
};
