/*
 * Keeps the set of enabled exception sources and installs or clears the application's exception
 * handler to match. Enable and Disable change the set under FLock and pass it to Install, which
 * looks at the source Application alone. Without an error handler the set is still kept, but the
 * application's handler is left untouched.
 */
#include "app/standins/Velmira.StandIn.UnhandledExceptionHandler.h"

#include "app/environment/Velmira.QtApplication.h"
#include "core/Core.TypesRegistry.h"

TStandInUnhandledExceptionHandler::TStandInUnhandledExceptionHandler(std::shared_ptr<IErrorHandler> errorHandler)
    : FErrorHandler(std::move(errorHandler)) {}

TStandInUnhandledExceptionHandler::~TStandInUnhandledExceptionHandler() {
  if (FErrorHandler && FEnabled.Contains(TExceptionSource::Application))
    TVelmiraApplication::SetExceptionHandler({});
}

// Called with FLock held; the mutex is not recursive, so nothing in here may call Enable, Disable
// or Enabled. The installed handler holds its own share of the error handler and does not refer to
// this object.
void TStandInUnhandledExceptionHandler::Install(TExceptionSources enabled) {
  if (!FErrorHandler)
    return;
  if (enabled.Contains(TExceptionSource::Application))
    TVelmiraApplication::SetExceptionHandler(
        [errorHandler = FErrorHandler] { errorHandler->ShowError(TErrorCode::UnhandledException); });
  else
    TVelmiraApplication::SetExceptionHandler({});
}

void TStandInUnhandledExceptionHandler::Enable(TExceptionSources sources) {
  std::lock_guard lock(FLock);
  FEnabled = TExceptionSources::FromBits(FEnabled.Bits() | sources.Bits());
  Install(FEnabled);
}

void TStandInUnhandledExceptionHandler::Disable(TExceptionSources sources) {
  std::lock_guard lock(FLock);
  FEnabled = TExceptionSources::FromBits(FEnabled.Bits() & ~sources.Bits());
  Install(FEnabled);
}

TExceptionSources TStandInUnhandledExceptionHandler::Enabled() const {
  std::lock_guard lock(FLock);
  return FEnabled;
}

void RegisterStandInUnhandledExceptionHandlerTypes() {
  TTypesRegistry::Add<IUnhandledExceptionHandler, TStandInUnhandledExceptionHandler>().AsSingleton();
}
