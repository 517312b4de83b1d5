/*
 * Gathers the registration functions of the custom palette units, so that a caller needs only this
 * one; a new unit with services of its own adds its function here.
 */
#include "ui/palettes/custom/Velmira.CustomPalettes.Registration.h"

#include "ui/palettes/custom/AddCustomPaletteFormUnit.h"
#include "ui/palettes/custom/CustomFrameUnit.h"
#include "ui/palettes/custom/ManageCustomPalettesFormUnit.Helper.h"
#include "ui/palettes/custom/ManageCustomPalettesFormUnit.h"
#include "ui/palettes/custom/Velmira.MenuCommand.ManageCustomPalettes.h"

void RegisterCustomPalettesTypes() {
  RegisterCustomFrameTypes();
  RegisterManageCustomPalettesHelperTypes();
  RegisterAddCustomPaletteFormTypes();
  RegisterManageCustomPalettesFormTypes();
  RegisterManageCustomPalettesMenuCommand();
}
