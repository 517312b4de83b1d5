#include "app/services/Velmira.CustomPalettes.h"

#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"
#include "ui/palettes/custom/CustomFrameUnit.Factory.h"
#include "ui/palettes/custom/Velmira.CustomPalettes.Registration.h"

void RegisterCustomPalettes() {
  RegisterCustomPalettesFactoryTypes(GetCustomPalettesPath(), GetShortVersion());
  RegisterCustomPalettesTypes();
}
