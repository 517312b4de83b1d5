#include "app/standins/Velmira.StandIn.Updater.h"

#include "core/Core.TypesRegistry.h"

namespace StandIn {

IProductUpdater::~IProductUpdater() = default;
IRecoveryInformation::~IRecoveryInformation() = default;

void TStandInProductUpdater::Initialize() { Record(QStringLiteral("Initialize")); }
void TStandInProductUpdater::CheckScheduled() { Record(QStringLiteral("CheckScheduled")); }

void TStandInRecoveryInformation::Initialize() { Record(QStringLiteral("Initialize")); }
void TStandInRecoveryInformation::Release() { Record(QStringLiteral("Release")); }
QStringList TStandInRecoveryInformation::Get() { return {}; }

} // namespace StandIn

void RegisterStandInUpdaterTypes() {
  TTypesRegistry::Add<StandIn::IProductUpdater, StandIn::TStandInProductUpdater>().AsSingleton();
  TTypesRegistry::Add<StandIn::IRecoveryInformation, StandIn::TStandInRecoveryInformation>().AsSingleton();
}
