/*
 * Logs each Migrate call and moves no presets; the singleton registration gives its callers one
 * common log.
 */
#include "app/standins/Velmira.StandIn.Presets.h"

#include "core/Core.TypesRegistry.h"

namespace StandIn {

IPresetsMigrator::~IPresetsMigrator() = default;

void TStandInPresetsMigrator::Migrate() { Record(QStringLiteral("Migrate")); }

} // namespace StandIn

void RegisterStandInPresetsTypes() {
  TTypesRegistry::Add<StandIn::IPresetsMigrator, StandIn::TStandInPresetsMigrator>().AsSingleton();
}
