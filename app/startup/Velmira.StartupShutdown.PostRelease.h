#pragma once
// The shut-down task PostRelease: removes the handlers of failures that reach no caller: from here on Qt's own handling
// applies.

#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"

class TStartupShutdownPostReleaseTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, IUnhandledExceptionHandler>;
  TStartupShutdownPostReleaseTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                  std::shared_ptr<IPreferences> preferences,
                                  std::shared_ptr<IUnhandledExceptionHandler> exceptionHandler);

  TStartupShutdownTask Task() const override;
  // A failure is reported as ShutdownPostRelease; the shut-down goes on.
  void Execute() override;

private:
  std::shared_ptr<IUnhandledExceptionHandler> FExceptionHandler;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownPostReleaseTask".
void RegisterPostReleaseTypes();
