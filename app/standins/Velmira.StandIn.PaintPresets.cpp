#include "app/standins/Velmira.StandIn.PaintPresets.h"

#include "core/Core.TypesRegistry.h"

void RegisterStandInPaintPresetsTypes() {
  TTypesRegistry::Add<IPaintPresets, TStandInProgramPaintPresets>().AsSingleton();
}
