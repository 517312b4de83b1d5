/*
 * Binds the recordings' contract to one shared object over the program's libraries.
 */
#include "app/standins/Velmira.StandIn.RecordingPresets.h"

#include "core/Core.TypesRegistry.h"

void RegisterStandInRecordingPresetsTypes() { TTypesRegistry::Add<IRecordingPresets, TStandInProgramRecordingPresets>().AsSingleton(); }
