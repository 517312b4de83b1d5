#pragma once
// The Sobel kernels of the impasto pass: the slope of the height field along X and along Y,
// each as the six weighted neighbours of the centre pixel (the zero column or row left out).

#include <array>
#include <cstdint>

struct TPaintCoreImpastoKernelItem {
  int32_t X;
  int32_t Y;
  float W;
};

using TPaintCoreImpastoKernel = std::array<TPaintCoreImpastoKernelItem, 6>;

const TPaintCoreImpastoKernel& PaintCoreImpastoKernelX();
const TPaintCoreImpastoKernel& PaintCoreImpastoKernelY();
