#pragma once
// The common base of every start-up and shut-down task: it keeps the services all tasks
// share and sends their status texts.

#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"

#include <memory>

class IPreferences;

class TStartupShutdownTaskBase : public IStartupShutdownTask {
public:
  TStartupShutdownTaskBase(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                           std::shared_ptr<IPreferences> preferences);

protected:
  // Sends the status text (with true) to whoever shows the start-up's progress.
  void UpdateStatus(const QString& text);

  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IErrorHandler> FErrorHandler;
  std::shared_ptr<IPreferences> FPreferences;
};
