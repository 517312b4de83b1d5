/*
 * Registers both Raw and Blend from RGB8 onto each of five destination formats.
 */
#include "engine/composite/ZTK.CompositeRGB8.h"

#include "engine/composite/ZTK.CompositeKernels.h"

void RegisterCompositeRGB8(TZTKCompositeRegistrar& registrar) {
  using S = TRGB8Format;
  // Gray8 takes Blend here as well, unlike from RGB16.
  RegisterRawAndBlend<S, TGray8Format>(registrar);
  RegisterRawAndBlend<S, TRGB8Format>(registrar);
  RegisterRawAndBlend<S, TRGBA8Format>(registrar);
  RegisterRawAndBlend<S, TRGB16Format>(registrar);
  RegisterRawAndBlend<S, TRGBA16Format>(registrar);
}
