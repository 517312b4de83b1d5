#include "app/standins/Velmira.StandIn.BrushLibrary.h"

#include "core/Core.TypesRegistry.h"

bool TStandInBrushLibrary::HasVariant(const QUuid& id) { return !id.isNull(); }

void RegisterStandInBrushLibraryTypes() { TTypesRegistry::Add<IBrushLibrary, TStandInBrushLibrary>().AsSingleton(); }
