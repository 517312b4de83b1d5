#include "engine/composite/ZTK.CompositeImpasto8.h"

#include "engine/composite/ZTK.ImpastoKernels.h"

void RegisterCompositeImpasto8(TZTKCompositeRegistrar& registrar) {
  RegisterReliefOnto<TImpasto8Format, TImpasto8Format>(registrar);
  RegisterReliefOnto<TImpasto8Format, TImpasto16Format>(registrar);
  RegisterKernel<TImpastoToRGBA8RawKernel>(registrar, TCombineForms::LineOnly);
  RegisterKernel<TImpastoToRGBA8BlendKernel>(registrar, TCombineForms::LineOnly);
  RegisterMerge<TImpasto8Format, TRGB8Format>(registrar);
  RegisterMerge<TImpasto8Format, TRGBA8Format>(registrar);
}
