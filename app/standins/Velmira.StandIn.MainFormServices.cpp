#include "app/standins/Velmira.StandIn.MainFormServices.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"

namespace StandIn {

void TStandInCommandLine::Process(const QStringList& paths) {
  for (const QString& path : paths)
    TLog<TStandInCommandLine>::Info("Command line argument: %s", path);
}

} // namespace StandIn

void RegisterStandInMainFormServicesTypes() {
  using namespace StandIn;
  TTypesRegistry::Add<IMainFormPalettesHelper, TStandInMainFormPalettesHelper>().AsSingleton();
  TTypesRegistry::Add<IMainFormKeyboardShortcuts, TStandInMainFormKeyboardShortcuts>().AsSingleton();
  TTypesRegistry::Add<::IClipboard, TStandInSystemClipboard>().AsSingleton();
  TTypesRegistry::Add<IMainFormCommandLine, TStandInCommandLine>().AsSingleton();
}
