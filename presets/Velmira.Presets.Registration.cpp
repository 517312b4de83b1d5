#include "presets/Velmira.Presets.Registration.h"

#include "presets/Velmira.BrushLibrary.h"
#include "presets/Velmira.CapturedLibrary.h"
#include "presets/Velmira.ColorSetLibrary.h"
#include "presets/Velmira.GradientLibrary.h"
#include "presets/Velmira.ImagestampLibrary.h"
#include "presets/Velmira.PaintPresets.h"
#include "presets/Velmira.PaperLibrary.h"
#include "presets/Velmira.Presets.h"

void RegisterPresetsLayerTypes() {
  RegisterPresetsTypes();
  RegisterCapturedLibraryTypes();
  RegisterPaperLibraryTypes();
  RegisterImagestampLibraryTypes();
  RegisterGradientLibraryTypes();
  RegisterColorSetLibraryTypes();
  RegisterBrushLibraryTypes();
  RegisterPaintPresetsTypes();
}
