/*
 * Records each initialisation call instead of starting an engine, and registers one shared
 * instance, so the whole program's calls land in one record.
 */
#include "app/standins/Velmira.StandIn.PaintCore.h"

#include "core/Core.TypesRegistry.h"

namespace StandIn {

IPaintCore::~IPaintCore() = default;

void TStandInPaintCore::Initialize() { Record(QStringLiteral("Initialize")); }

} // namespace StandIn

void RegisterStandInPaintCoreTypes() {
  TTypesRegistry::Add<StandIn::IPaintCore, StandIn::TStandInPaintCore>().AsSingleton();
}
