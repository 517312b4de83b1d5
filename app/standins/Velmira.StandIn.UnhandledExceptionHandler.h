#pragma once
// Stand-in for the handlers of failures that reach no caller, until the error reports
// exist: it keeps which sources are enabled, so that the start-up and shut-down tasks can
// switch them as they will with the real handlers. With an error handler, enabling the
// source Application reports exceptions that reach Qt's event loop through it.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"

#include <memory>

#include <mutex>

class TStandInUnhandledExceptionHandler : public IUnhandledExceptionHandler {
public:
  using Inject = TInject<IErrorHandler>;
  TStandInUnhandledExceptionHandler() = default;
  explicit TStandInUnhandledExceptionHandler(std::shared_ptr<IErrorHandler> errorHandler);
  ~TStandInUnhandledExceptionHandler() override;

  void Enable(TExceptionSources sources) override;
  void Disable(TExceptionSources sources) override;
  TExceptionSources Enabled() const;

private:
  void Install(TExceptionSources enabled);

  std::shared_ptr<IErrorHandler> FErrorHandler;
  mutable std::mutex FLock;
  TExceptionSources FEnabled;
};

// Registers the stand-in as the process's one IUnhandledExceptionHandler.
void RegisterStandInUnhandledExceptionHandlerTypes();
