#include "app/standins/Velmira.StandIns.Registration.h"

#include "app/standins/Velmira.StandIn.DocumentPrinter.h"
#include "app/standins/Velmira.StandIn.PaintPresets.h"
#include "app/standins/Velmira.StandIn.PresetLibraries.h"
#include "app/standins/Velmira.StandIn.PresetSelector.h"
#include "app/standins/Velmira.StandIn.Presets.h"
#include "app/standins/Velmira.StandIn.Updater.h"
#include "app/standins/Velmira.StandIn.UserInterface.h"

void RegisterStandInsTypes() {
  // Until the presets migrator and the preview cache are built.
  RegisterStandInPresetsTypes();
  // Until the product updates are built.
  RegisterStandInUpdaterTypes();
  // Until the custom palettes are built.
  RegisterStandInUserInterfaceTypes();
  // Until the preset libraries that the palettes list are built.
  RegisterStandInPresetLibrariesTypes();
  // Until the preset manager is built.
  RegisterStandInPresetSelectorTypes();
  // Until the layer dialogs are built.
  // Until printing is built.
  RegisterStandInDocumentPrinterTypes();
}
