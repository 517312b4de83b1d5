#include "app/standins/Velmira.StandIn.UserInterface.h"

#include "core/Core.TypesRegistry.h"
#include "ui/controls/OVT.FMX.DockFrame.h"

namespace StandIn {

IKeyboardShortcuts::~IKeyboardShortcuts() = default;

void TStandInKeyboardShortcuts::Initialize() { Record(QStringLiteral("Initialize")); }
void TStandInKeyboardShortcuts::Release() { Record(QStringLiteral("Release")); }

std::vector<std::unique_ptr<TOVTDockFrame>> TStandInCustomPalettesFactory::CreateAll() { return {}; }

} // namespace StandIn

void RegisterStandInUserInterfaceTypes() {
  TTypesRegistry::Add<StandIn::IKeyboardShortcuts, StandIn::TStandInKeyboardShortcuts>().AsSingleton();
  TTypesRegistry::Add<ICustomPalettesFactory, StandIn::TStandInCustomPalettesFactory>().AsSingleton();
}
