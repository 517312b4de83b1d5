#include "app/services/Velmira.Colors.Session.h"

#include "core/Core.TypesRegistry.h"

void RegisterColorsSessionTypes() {
  TTypesRegistry::Add<ISessionEntry, TColorsSession>(QStringLiteral("TColorsSession"));
}
