/*
 * Keeps both slope kernels as constants built on first use; the weights of each sum to 0, so a
 * flat field has a slope of 0 everywhere.
 */
#include "paintcore/Core.PaintCore.Impasto.Kernel.h"

const TPaintCoreImpastoKernel& PaintCoreImpastoKernelX() {
  static const TPaintCoreImpastoKernel kernel{{{-1, 1, -1.0f}, {-1, 0, -2.0f}, {-1, -1, -1.0f},
                                               {1, 1, 1.0f}, {1, 0, 2.0f}, {1, -1, 1.0f}}};
  return kernel;
}

const TPaintCoreImpastoKernel& PaintCoreImpastoKernelY() {
  static const TPaintCoreImpastoKernel kernel{{{-1, 1, 1.0f}, {0, 1, 2.0f}, {1, 1, 1.0f},
                                               {-1, -1, -1.0f}, {0, -1, -2.0f}, {1, -1, -1.0f}}};
  return kernel;
}
