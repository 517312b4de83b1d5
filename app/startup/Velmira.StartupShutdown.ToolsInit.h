#pragma once
// The start-up task ToolsInit: creates and initialises every registered tool.

#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

class TStartupShutdownToolsInitTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, ITools>;
  TStartupShutdownToolsInitTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                std::shared_ptr<IPreferences> preferences, std::shared_ptr<ITools> tools);

  TStartupShutdownTask Task() const override;
  // Sends "Initializing Tools"; a failure is reported as StartupToolsInit and ends the process.
  void Execute() override;

private:
  std::shared_ptr<ITools> FTools;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownToolsInitTask".
void RegisterToolsInitTypes();
