#include "engine/composite/ZTK.CompositeRGB8.h"

#include "engine/composite/ZTK.CompositeKernels.h"

void RegisterCompositeRGB8(TZTKCompositeRegistrar& registrar) {
  using S = TRGB8Format;
  RegisterKernel<TRawKernel<S, TGray8Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TGray8Format>>(registrar);
  RegisterKernel<TRawKernel<S, TRGB8Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TRGB8Format>>(registrar);
  RegisterKernel<TRawKernel<S, TRGBA8Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TRGBA8Format>>(registrar);
  RegisterKernel<TRawKernel<S, TRGB16Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TRGB16Format>>(registrar);
  RegisterKernel<TRawKernel<S, TRGBA16Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TRGBA16Format>>(registrar);
}
