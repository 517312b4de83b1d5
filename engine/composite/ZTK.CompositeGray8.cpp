/*
 * Registers Gray8 sources with raw and blend kernels for Gray8, RGB8 and RGBA8, but only raw for
 * Gray16.
 */
#include "engine/composite/ZTK.CompositeGray8.h"

#include "engine/composite/ZTK.CompositeKernels.h"

void RegisterCompositeGray8(TZTKCompositeRegistrar& registrar) {
  using S = TGray8Format;
  RegisterRawAndBlend<S, TGray8Format>(registrar);
  RegisterRawAndBlend<S, TRGB8Format>(registrar);
  RegisterRawAndBlend<S, TRGBA8Format>(registrar);
  RegisterKernel<TRawKernel<S, TGray16Format>>(registrar);
}
