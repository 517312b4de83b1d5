#include "app/standins/Velmira.StandIn.PaintPresets.h"

#include "app/pen/Velmira.Stylus.h"
#include "core/Core.TypesRegistry.h"

TStandInProgramPaintPresets::TStandInProgramPaintPresets() {
  BrushLibrary->AddActive(TStylus::DefaultPenVariant);
  BrushLibrary->AddActive(TStylus::DefaultEraserVariant);
  BrushLibrary->AddActive(StandInDefaultBrushID);
}

void RegisterStandInPaintPresetsTypes() {
  TTypesRegistry::Add<IPaintPresets, TStandInProgramPaintPresets>().AsSingleton();
}
