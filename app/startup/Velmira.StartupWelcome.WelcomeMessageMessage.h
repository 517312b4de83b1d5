#pragma once
// The start-up message that shows a welcome message, then runs the menu command the user
// picked in it. A failure is reported and the next start-up message is asked.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.StartupWelcome.h"
#include "core/contracts/Velmira.Interfaces.WelcomeMessage.h"

#include <memory>

class TWelcomeMessageMessage : public IStartupWelcomeMessage {
public:
  static constexpr int32_t WelcomeMessagePriority = 200;

  using Inject = TInject<IWelcomeMessage, IErrorHandler, IMenuCommandFactory>;

  TWelcomeMessageMessage(std::shared_ptr<IWelcomeMessage> welcomeMessage, std::shared_ptr<IErrorHandler> errorHandler,
                         std::shared_ptr<IMenuCommandFactory> menuCommands);

  int32_t Priority() override { return WelcomeMessagePriority; }
  bool Show() override;

private:
  std::shared_ptr<IWelcomeMessage> FWelcomeMessage;
  std::shared_ptr<IErrorHandler> FErrorHandler;
  std::shared_ptr<IMenuCommandFactory> FMenuCommands;
};

void RegisterWelcomeMessageMessageTypes();
