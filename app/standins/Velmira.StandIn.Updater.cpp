/*
 * Answers the product updater's calls by recording their names, and is registered as a singleton
 * so that its users share one record.
 */
#include "app/standins/Velmira.StandIn.Updater.h"

#include "core/Core.TypesRegistry.h"

namespace StandIn {

IProductUpdater::~IProductUpdater() = default;

void TStandInProductUpdater::Initialize() { Record(QStringLiteral("Initialize")); }
void TStandInProductUpdater::CheckScheduled() { Record(QStringLiteral("CheckScheduled")); }

} // namespace StandIn

void RegisterStandInUpdaterTypes() {
  TTypesRegistry::Add<StandIn::IProductUpdater, StandIn::TStandInProductUpdater>().AsSingleton();
}
