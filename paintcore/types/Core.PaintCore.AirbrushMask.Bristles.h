#pragma once
// The airbrush's droplets: one soft round mask per droplet size from 0 to 20 pixels, built on
// first use and kept until cleared, so a spray builds each size once per stroke.

#include "paintcore/Core.PaintCore.Buffer.h"

#include <array>
#include <cstdint>

class TPaintCoreAirbrushMaskBristles {
public:
  static constexpr int32_t MaxSize = 20;

  // The droplet of size (clamped to 0..MaxSize); the cache keeps it.
  const TPaintCoreBuffer& Get(int32_t size);
  void Clear();

private:
  std::array<TPaintCoreBuffer, MaxSize + 1> FItems;
};
