/*
 * Registers Gray16 sources with raw kernels for Gray8, Gray16 and RGB16 destinations, and a blend
 * kernel for RGBA8 alone.
 */
#include "engine/composite/ZTK.CompositeGray16.h"

#include "engine/composite/ZTK.CompositeKernels.h"

void RegisterCompositeGray16(TZTKCompositeRegistrar& registrar) {
  using S = TGray16Format;
  RegisterKernel<TRawKernel<S, TGray8Format>>(registrar);
  RegisterKernel<TRawKernel<S, TGray16Format>>(registrar);
  RegisterKernel<TRawKernel<S, TRGB16Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TRGBA8Format>>(registrar);
}
