/*
 * Answers the tools service by recording the name of each call; the session values given to
 * LoadFrom and SaveTo are neither read nor changed.
 */
#include "app/standins/Velmira.StandIn.Tools.h"

#include "core/Core.TypesRegistry.h"

namespace StandIn {

ITools::~ITools() = default;

void TStandInTools::Initialize() { Record(QStringLiteral("Initialize")); }
void TStandInTools::LoadFrom(const TSessionValues&) { Record(QStringLiteral("LoadFrom")); }
void TStandInTools::SaveTo(TSessionValues&) { Record(QStringLiteral("SaveTo")); }

} // namespace StandIn

void RegisterStandInToolsTypes() { TTypesRegistry::Add<StandIn::ITools, StandIn::TStandInTools>().AsSingleton(); }
