#include "presets/Velmira.RecordingPresets.h"

#include "core/Core.TypesRegistry.h"

void RegisterRecordingPresetsTypes() { TTypesRegistry::Add<IRecordingPresets, TRecordingPresets>().AsSingleton(); }
