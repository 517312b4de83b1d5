#include "engine/composite/ZTK.CompositeGray8.h"

#include "engine/composite/ZTK.CompositeKernels.h"

void RegisterCompositeGray8(TZTKCompositeRegistrar& registrar) {
  using S = TGray8Format;
  RegisterKernel<TRawKernel<S, TGray8Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TGray8Format>>(registrar);
  RegisterKernel<TRawKernel<S, TRGB8Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TRGB8Format>>(registrar);
  RegisterKernel<TRawKernel<S, TRGBA8Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TRGBA8Format>>(registrar);
  RegisterKernel<TRawKernel<S, TGray16Format>>(registrar);
}
