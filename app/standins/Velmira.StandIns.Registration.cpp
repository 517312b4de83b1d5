#include "app/standins/Velmira.StandIns.Registration.h"

#include "app/standins/Velmira.StandIn.DocumentFrameServices.h"
#include "app/standins/Velmira.StandIn.DocumentPrinter.h"
#include "app/standins/Velmira.StandIn.DocumentSizePresets.h"
#include "app/standins/Velmira.StandIn.LayerDialogs.h"
#include "app/standins/Velmira.StandIn.MainFormServices.h"
#include "app/standins/Velmira.StandIn.NewDocumentDialog.h"
#include "app/standins/Velmira.StandIn.PaintPresets.h"
#include "app/standins/Velmira.StandIn.PresetLibraries.h"
#include "app/standins/Velmira.StandIn.PresetSelector.h"
#include "app/standins/Velmira.StandIn.Presets.h"
#include "app/standins/Velmira.StandIn.QuickInfo.h"
#include "app/standins/Velmira.StandIn.RecordingPresets.h"
#include "app/standins/Velmira.StandIn.Updater.h"
#include "app/standins/Velmira.StandIn.UserInterface.h"
#include "commands/Velmira.FileCommandParameters.h"

void RegisterStandInsTypes() {
  // Until the presets migrator and the preview cache are built.
  RegisterStandInPresetsTypes();
  // Until the dialogs bring the document-size presets.
  RegisterStandInDocumentSizePresetsTypes();
  // Until the preset libraries that recordings read and fill are built.
  RegisterStandInRecordingPresetsTypes();
  // Until the product updates are built.
  RegisterStandInUpdaterTypes();
  // Until the keyboard shortcuts and the custom palettes are built.
  RegisterStandInUserInterfaceTypes();
  // Until the preset libraries that the palettes list are built.
  RegisterStandInPresetLibrariesTypes();
  // Until the preset manager is built.
  RegisterStandInPresetSelectorTypes();
  // Until the palettes bring the quick-info popup.
  RegisterStandInQuickInfoTypes();
  // Until the keyboard shortcuts are built.
  RegisterStandInMainFormServicesTypes();
  // The real parameters; their new-document dialog confirms at once until the dialogs are built.
  RegisterFileCommandParametersTypes(StandIn::NewDocumentDialog());
  // Until the keyboard-shortcut editor is built.
  RegisterStandInDocumentFrameServicesTypes();
  // Until the layer dialogs are built.
  RegisterStandInLayerDialogsTypes();
  // Until printing is built.
  RegisterStandInDocumentPrinterTypes();
}
