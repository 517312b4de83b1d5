/*
 * Registers the stylus session entry by name as an ISessionEntry.
 */
#include "app/pen/Velmira.Stylus.Session.h"

#include "core/Core.TypesRegistry.h"

void RegisterStylusSessionTypes() {
  TTypesRegistry::Add<ISessionEntry, TStylusSession>(QStringLiteral("TStylusSession"));
}
