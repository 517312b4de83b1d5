#include "engine/composite/ZTK.CompositeRGBA16.h"

#include "engine/composite/ZTK.CompositeKernels.h"

void RegisterCompositeRGBA16(TZTKCompositeRegistrar& registrar) {
  using S = TRGBA16Format;
  constexpr auto lineOnly = TCombineForms::LineOnly;
  constexpr auto both = TCombineForms::PixelAndLine;

  RegisterKernel<TRawKernel<S, TRGBA16Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TRGBA16Format>>(registrar);
  RegisterSeparableModes<S, TRGBA16Format>(registrar, both);
  RegisterHSLModes<S, TRGBA16Format>(registrar, both);

  RegisterKernel<TBlendKernel<S, TRGB16Format>>(registrar);
  RegisterSeparableModes<S, TRGB16Format>(registrar, lineOnly);
  RegisterHSLModes<S, TRGB16Format>(registrar, lineOnly);

  RegisterKernel<TRawKernel<S, TRGBA8Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TRGBA8Format>>(registrar);
  RegisterSeparableModes<S, TRGBA8Format>(registrar, both);
  RegisterHSLModes<S, TRGBA8Format>(registrar, both);

  RegisterKernel<TBlendKernel<S, TRGB8Format>>(registrar);
  RegisterSeparableModes<S, TRGB8Format>(registrar, lineOnly);
  RegisterHSLModes<S, TRGB8Format>(registrar, lineOnly);

  // Raw onto Gray8 averages the 16-bit channels before narrowing.
  RegisterKernel<TRawKernel<S, TGray8Format>>(registrar);
  RegisterKernel<TBlendKernel<S, TGray8Format>>(registrar);
}
