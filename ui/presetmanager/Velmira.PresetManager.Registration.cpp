/*
 * Gathers the separate registration functions of the preset manager units behind one call, so that
 * program start-up needs to know only this function. Control runs straight down the list, from the
 * save, generate and gradient windows through the dialogs service and the manager's helpers to the
 * manager window and the command that shows it. Nothing is passed in or handed back, and no result
 * is checked between the calls.
 */
#include "ui/presetmanager/Velmira.PresetManager.Registration.h"

#include "ui/presetmanager/GenerateCapturedFormUnit.Export.h"
#include "ui/presetmanager/GradientEditorFormUnit.Export.h"
#include "ui/presetmanager/PresetManagerFormUnit.BrushesHelper.h"
#include "ui/presetmanager/PresetManagerFormUnit.CapturedHelper.h"
#include "ui/presetmanager/PresetManagerFormUnit.CustomShapeHelper.h"
#include "ui/presetmanager/PresetManagerFormUnit.Export.h"
#include "ui/presetmanager/PresetManagerFormUnit.GradientHelper.h"
#include "ui/presetmanager/PresetManagerFormUnit.ImportExportHelper.h"
#include "ui/presetmanager/PresetManagerFormUnit.ImagestampHelper.h"
#include "ui/presetmanager/PresetManagerFormUnit.PaperHelper.h"
#include "ui/presetmanager/SaveBrushFormUnit.Export.h"
#include "ui/presetmanager/SaveCapturedFormUnit.Export.h"
#include "ui/presetmanager/SaveImagestampFormUnit.Export.h"
#include "ui/presetmanager/Velmira.Command.ShowPresetManager.h"
#include "ui/presetmanager/Velmira.PresetDialogs.h"

// Runs each registration once per call and keeps no flag of having run. A new unit with a
// registration function of its own needs its call added here.
void RegisterPresetManagerTypes() {
  RegisterSaveBrushFormTypes();
  RegisterSaveCapturedFormTypes();
  RegisterSaveImagestampFormTypes();
  RegisterGenerateCapturedFormTypes();
  RegisterGradientEditorFormTypes();
  RegisterPresetDialogsTypes();
  RegisterPresetManagerCapturedHelperTypes();
  RegisterPresetManagerPaperHelperTypes();
  RegisterPresetManagerImagestampHelperTypes();
  RegisterPresetManagerGradientHelperTypes();
  RegisterPresetManagerCustomShapeHelperTypes();
  RegisterPresetManagerBrushesHelperTypes();
  RegisterPresetManagerImportExportHelperTypes();
  RegisterPresetManagerFormTypes();
  RegisterShowPresetManagerCommand();
}
