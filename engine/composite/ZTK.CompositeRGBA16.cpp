#include "engine/composite/ZTK.CompositeRGBA16.h"

#include "engine/composite/ZTK.CompositeKernels.h"

void RegisterCompositeRGBA16(TZTKCompositeRegistrar& registrar) {
  using S = TRGBA16Format;
  constexpr auto lineOnly = TCombineForms::LineOnly;
  constexpr auto both = TCombineForms::PixelAndLine;

  RegisterRawAndBlend<S, TRGBA16Format>(registrar);
  RegisterSeparableAndHSLModes<S, TRGBA16Format>(registrar, both);

  RegisterKernel<TBlendKernel<S, TRGB16Format>>(registrar);
  RegisterSeparableAndHSLModes<S, TRGB16Format>(registrar, lineOnly);

  RegisterRawAndBlend<S, TRGBA8Format>(registrar);
  RegisterSeparableAndHSLModes<S, TRGBA8Format>(registrar, both);

  RegisterKernel<TBlendKernel<S, TRGB8Format>>(registrar);
  RegisterSeparableAndHSLModes<S, TRGB8Format>(registrar, lineOnly);

  // Raw onto Gray8 averages the 16-bit channels before narrowing.
  RegisterRawAndBlend<S, TGray8Format>(registrar);
}
