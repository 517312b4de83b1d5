#include "app/standins/Velmira.StandIn.UserInterface.h"

#include "core/Core.TypesRegistry.h"

namespace StandIn {

IPalette::~IPalette() = default;
IPalettes::~IPalettes() = default;
IKeyboardShortcuts::~IKeyboardShortcuts() = default;

void TStandInPalettes::Initialize() { Record(QStringLiteral("Initialize")); }
void TStandInPalettes::Release() { Record(QStringLiteral("Release")); }
std::vector<std::shared_ptr<IPalette>> TStandInPalettes::GetAll() {
  Record(QStringLiteral("GetAll"));
  return {};
}

void TStandInKeyboardShortcuts::Initialize() { Record(QStringLiteral("Initialize")); }
void TStandInKeyboardShortcuts::Release() { Record(QStringLiteral("Release")); }

} // namespace StandIn

void RegisterStandInUserInterfaceTypes() {
  TTypesRegistry::Add<StandIn::IPalettes, StandIn::TStandInPalettes>().AsSingleton();
  TTypesRegistry::Add<StandIn::IKeyboardShortcuts, StandIn::TStandInKeyboardShortcuts>().AsSingleton();
}
