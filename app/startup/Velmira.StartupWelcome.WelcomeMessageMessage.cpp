/*
 * Shows the welcome messages for the start-up origin and passes the menu command chosen there to
 * the command factory.
 */
#include "app/startup/Velmira.StartupWelcome.WelcomeMessageMessage.h"

#include "core/Core.TypesRegistry.h"

#include <utility>

TWelcomeMessageMessage::TWelcomeMessageMessage(std::shared_ptr<IWelcomeMessage> welcomeMessage,
                                               std::shared_ptr<IErrorHandler> errorHandler,
                                               std::shared_ptr<IMenuCommandFactory> menuCommands)
    : FWelcomeMessage(std::move(welcomeMessage)), FErrorHandler(std::move(errorHandler)),
      FMenuCommands(std::move(menuCommands)) {}

// An empty command means that nothing was picked: the answer is still true if the window reported
// true. A command that throws is caught here as well, so the answer is then false although the
// window was shown.
bool TWelcomeMessageMessage::Show() {
  try {
    const TWelcomeMessageShowResult result = FWelcomeMessage->ShowMessages(TWelcomeMessageOrigin::Startup);
    // The window has closed: the command runs on its own.
    if (result.Result && !result.RunCommand.isEmpty())
      FMenuCommands->Execute(result.RunCommand);
    return result.Result;
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::ExecuteCommand);
    return false;
  }
}

void RegisterWelcomeMessageMessageTypes() {
  TTypesRegistry::Add<IStartupWelcomeMessage, TWelcomeMessageMessage>(QStringLiteral("TWelcomeMessageMessage"));
}
