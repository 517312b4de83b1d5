#include "engine/composite/ZTK.CompositeImpasto16.h"

#include "engine/composite/ZTK.ImpastoKernels.h"

void RegisterCompositeImpasto16(TZTKCompositeRegistrar& registrar) {
  RegisterReliefOnto<TImpasto16Format, TImpasto8Format>(registrar);
  RegisterReliefOnto<TImpasto16Format, TImpasto16Format>(registrar);
  RegisterMerge<TImpasto16Format, TRGB8Format>(registrar);
  RegisterMerge<TImpasto16Format, TRGBA8Format>(registrar);
  RegisterMerge<TImpasto16Format, TRGB16Format>(registrar);
  RegisterMerge<TImpasto16Format, TRGBA16Format>(registrar);
}
