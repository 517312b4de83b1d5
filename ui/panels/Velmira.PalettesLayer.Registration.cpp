/*
 * Runs the registration functions of this layer in a fixed sequence: the palettes first, then the
 * options frames and the apply/cancel factory, and the brush helpers, popup and frames last.
 */
#include "ui/panels/Velmira.PalettesLayer.Registration.h"

#include "ui/palettes/Velmira.Palettes.Registration.h"
#include "ui/panels/ApplyCancelFrameUnit.Factory.h"
#include "ui/panels/BrushFrameUnit.Registration.h"
#include "ui/panels/BrushFrameUnit.h"
#include "ui/panels/BrushPopupFrameUnit.Access.h"
#include "ui/panels/OptionsFrameUnit.h"

void RegisterPalettesLayerTypes() {
  RegisterPalettesTypes();
  RegisterOptionsFrameTypes();
  RegisterApplyCancelFrameFactoryTypes();
  RegisterBrushFrameHelperTypes();
  RegisterBrushPopupTypes();
  RegisterBrushFrameTypes();
}
