/*
 * Instantiates the shared kernels with RGB16 as the source for five destination formats.
 */
#include "engine/composite/ZTK.CompositeRGB16.h"

#include "engine/composite/ZTK.CompositeKernels.h"

void RegisterCompositeRGB16(TZTKCompositeRegistrar& registrar) {
  using S = TRGB16Format;
  // Gray8 gets Raw alone; no Blend is registered for it here.
  RegisterKernel<TRawKernel<S, TGray8Format>>(registrar);
  RegisterRawAndBlend<S, TRGB8Format>(registrar);
  RegisterRawAndBlend<S, TRGBA8Format>(registrar);
  RegisterRawAndBlend<S, TRGB16Format>(registrar);
  RegisterRawAndBlend<S, TRGBA16Format>(registrar);
}
