#pragma once
// Bristle masks shifted by a sub-pixel offset, kept per 1/25-pixel step in X and Y, so each
// shift is computed once per mask size within a dab.

#include "paintcore/Core.PaintCore.Buffer.h"

#include <array>
#include <cstdint>

class TPaintCoreHairyBrushCache {
public:
  static constexpr int32_t Steps = 26;

  // The cached buffer of slot (x, y) when it is width x height; x and y are 0..25.
  const TPaintCoreBuffer* TryGetData(int32_t x, int32_t y, int32_t width, int32_t height);
  // Stores a copy of data in slot (x, y).
  void SetData(int32_t x, int32_t y, const TPaintCoreBuffer& data);
  void Clear();

  int64_t Hits() const { return FHits; }
  int64_t Misses() const { return FMisses; }

private:
  std::array<TPaintCoreBuffer, Steps * Steps> FItems;
  int64_t FHits = 0;
  int64_t FMisses = 0;
};
