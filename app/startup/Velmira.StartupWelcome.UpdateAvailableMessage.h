#pragma once
// The start-up message that offers an update the updater found: it shows the release notes and
// asks through the updater, and after a successful installation closes the program so that the
// installer can replace it. A failure is reported and answers that nothing was shown.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.ProductUpdater.h"
#include "core/contracts/Velmira.Interfaces.StartupWelcome.h"

#include <memory>

class TUpdateAvailableMessage : public IStartupWelcomeMessage {
public:
  static constexpr int32_t UpdateAvailablePriority = 300;

  // Without an updater no update is offered.
  TUpdateAvailableMessage(std::shared_ptr<IProductUpdater> updater, std::shared_ptr<IErrorHandler> errorHandler,
                          std::shared_ptr<IMenuCommandFactory> menuCommands);

  int32_t Priority() override { return UpdateAvailablePriority; }
  bool Show() override;

private:
  std::shared_ptr<IProductUpdater> FUpdater;
  std::shared_ptr<IErrorHandler> FErrorHandler;
  std::shared_ptr<IMenuCommandFactory> FMenuCommands;
};

// Registers the step; it asks the IProductUpdater registered with the program, if any.
void RegisterUpdateAvailableMessageTypes();
