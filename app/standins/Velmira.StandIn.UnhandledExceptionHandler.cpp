#include "app/standins/Velmira.StandIn.UnhandledExceptionHandler.h"

#include "core/Core.TypesRegistry.h"

void TStandInUnhandledExceptionHandler::Enable(TExceptionSources sources) {
  std::lock_guard lock(FLock);
  FEnabled = TExceptionSources::FromBits(FEnabled.Bits() | sources.Bits());
}

void TStandInUnhandledExceptionHandler::Disable(TExceptionSources sources) {
  std::lock_guard lock(FLock);
  FEnabled = TExceptionSources::FromBits(FEnabled.Bits() & ~sources.Bits());
}

TExceptionSources TStandInUnhandledExceptionHandler::Enabled() const {
  std::lock_guard lock(FLock);
  return FEnabled;
}

void RegisterStandInUnhandledExceptionHandlerTypes() {
  TTypesRegistry::Add<IUnhandledExceptionHandler, TStandInUnhandledExceptionHandler>().AsSingleton();
}
