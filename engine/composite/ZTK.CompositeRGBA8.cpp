#include "engine/composite/ZTK.CompositeRGBA8.h"

#include "engine/composite/ZTK.CompositeKernels.h"

void RegisterCompositeRGBA8(TZTKCompositeRegistrar& registrar) {
  using S = TRGBA8Format;
  constexpr auto lineOnly = TCombineForms::LineOnly;
  constexpr auto both = TCombineForms::PixelAndLine;

  RegisterKernel<TRawKernel<S, TRGBA8Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TRGBA8Format>>(registrar);
  RegisterSeparableModes<S, TRGBA8Format>(registrar, both);
  RegisterHSLModes<S, TRGBA8Format>(registrar, both);
  RegisterKernel<TBlendPreMultKernel<S, TRGBA8Format>>(registrar);

  // Onto RGB8 the separable and HSL modes exist as line routines only.
  RegisterKernel<TRawKernel<S, TRGB8Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TRGB8Format>>(registrar);
  RegisterSeparableModes<S, TRGB8Format>(registrar, lineOnly);
  RegisterHSLModes<S, TRGB8Format>(registrar, lineOnly);
  RegisterKernel<TBlendPreMultKernel<S, TRGB8Format>>(registrar);

  RegisterKernel<TRawKernel<S, TGray8Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TGray8Format>>(registrar);
  RegisterKernel<TBlendPreMultKernel<S, TGray8Format>>(registrar);

  RegisterKernel<TRawKernel<S, TRGBA16Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TRGBA16Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TRGB16Format>>(registrar);
}
