#include "app/standins/Velmira.StandIn.Presets.h"

#include "core/Core.TypesRegistry.h"

namespace StandIn {

IPresetsMigrator::~IPresetsMigrator() = default;
IBitmapCache::~IBitmapCache() = default;

void TStandInPresetsMigrator::Migrate() { Record(QStringLiteral("Migrate")); }

void TStandInBitmapCache::Initialize(const QString& cacheFileName) {
  Record(QStringLiteral("Initialize ") + cacheFileName);
}

} // namespace StandIn

void RegisterStandInPresetsTypes() {
  TTypesRegistry::Add<StandIn::IPresetsMigrator, StandIn::TStandInPresetsMigrator>().AsSingleton();
  TTypesRegistry::Add<StandIn::IBitmapCache, StandIn::TStandInBitmapCache>().AsSingleton();
}
