/*
 * Registers the brush history's session part by name under ISessionEntry.
 */
#include "app/services/Velmira.BrushHistory.Session.h"

#include "core/Core.TypesRegistry.h"

void RegisterBrushHistorySessionTypes() {
  TTypesRegistry::Add<ISessionEntry, TBrushHistorySession>(QStringLiteral("TBrushHistorySession"));
}
