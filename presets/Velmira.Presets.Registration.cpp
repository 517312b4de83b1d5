#include "presets/Velmira.Presets.Registration.h"

#include "presets/Velmira.CapturedLibrary.h"
#include "presets/Velmira.Presets.h"

void RegisterPresetsLayerTypes() {
  RegisterPresetsTypes();
  RegisterCapturedLibraryTypes();
}
