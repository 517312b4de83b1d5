#include "app/services/Velmira.ColorsHistory.Session.h"

#include "core/Core.TypesRegistry.h"

void RegisterColorsHistorySessionTypes() {
  TTypesRegistry::Add<ISessionEntry, TColorsHistorySession>(QStringLiteral("TColorsHistorySession"));
}
