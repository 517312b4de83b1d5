#include "ui/presetmanager/Velmira.PresetManager.Registration.h"

#include "ui/presetmanager/GenerateCapturedFormUnit.Export.h"
#include "ui/presetmanager/GradientEditorFormUnit.Export.h"
#include "ui/presetmanager/SaveBrushFormUnit.Export.h"
#include "ui/presetmanager/SaveCapturedFormUnit.Export.h"
#include "ui/presetmanager/SaveImagestampFormUnit.Export.h"
#include "ui/presetmanager/Velmira.PresetDialogs.h"

void RegisterPresetManagerTypes() {
  RegisterSaveBrushFormTypes();
  RegisterSaveCapturedFormTypes();
  RegisterSaveImagestampFormTypes();
  RegisterGenerateCapturedFormTypes();
  RegisterGradientEditorFormTypes();
  RegisterPresetDialogsTypes();
}
