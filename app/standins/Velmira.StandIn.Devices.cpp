/*
 * Turns each Initialize and Release call on the two pen services into a recorded text. Both are
 * registered as singletons, so start-up and shut-down reach the same objects.
 */
#include "app/standins/Velmira.StandIn.Devices.h"

#include "core/Core.TypesRegistry.h"

namespace StandIn {

IPenTablet::~IPenTablet() = default;
IPenCalibration::~IPenCalibration() = default;

// The text names the call alone and is the same in both classes.
void TStandInPenTablet::Initialize() { Record(QStringLiteral("Initialize")); }
void TStandInPenTablet::Release() { Record(QStringLiteral("Release")); }
void TStandInPenCalibration::Initialize() { Record(QStringLiteral("Initialize")); }
void TStandInPenCalibration::Release() { Record(QStringLiteral("Release")); }

} // namespace StandIn

void RegisterStandInDevicesTypes() {
  TTypesRegistry::Add<StandIn::IPenTablet, StandIn::TStandInPenTablet>().AsSingleton();
  TTypesRegistry::Add<StandIn::IPenCalibration, StandIn::TStandInPenCalibration>().AsSingleton();
}
