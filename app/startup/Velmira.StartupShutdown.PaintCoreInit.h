#pragma once
// The start-up task PaintCoreInit: initialises the brush engine and lets the failures it reports from its own threads
// reach the error handler.

#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"

class TPaintCore;

class TStartupShutdownPaintCoreInitTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, TPaintCore, IUnhandledExceptionHandler>;
  TStartupShutdownPaintCoreInitTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                    std::shared_ptr<IPreferences> preferences,
                                    std::shared_ptr<TPaintCore> paintCore,
                                    std::shared_ptr<IUnhandledExceptionHandler> exceptionHandler);

  TStartupShutdownTask Task() const override;
  // Sends "Initializing Application"; a failure is reported as StartupPaintCoreInit and ends the process.
  void Execute() override;

private:
  std::shared_ptr<TPaintCore> FPaintCore;
  std::shared_ptr<IUnhandledExceptionHandler> FExceptionHandler;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownPaintCoreInitTask".
void RegisterPaintCoreInitTypes();
