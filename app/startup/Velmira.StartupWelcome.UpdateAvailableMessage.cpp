/*
 * Installs a waiting update during start-up and, if that succeeds, closes the program through its
 * menu command. The registration builds the message with a factory of its own, because the updater
 * is optional and may be null here.
 */
#include "app/startup/Velmira.StartupWelcome.UpdateAvailableMessage.h"

#include "core/Core.TypesRegistry.h"

#include <utility>

TUpdateAvailableMessage::TUpdateAvailableMessage(std::shared_ptr<IProductUpdater> updater,
                                                 std::shared_ptr<IErrorHandler> errorHandler,
                                                 std::shared_ptr<IMenuCommandFactory> menuCommands)
    : FUpdater(std::move(updater)), FErrorHandler(std::move(errorHandler)), FMenuCommands(std::move(menuCommands)) {}

// The null test comes first, so a program without an updater answers false without a call. Any
// install result other than Succesful also answers false, and the program stays open.
bool TUpdateAvailableMessage::Show() {
  try {
    if (!FUpdater || !FUpdater->HasUpdate())
      return false;
    if (FUpdater->Install() != TProductUpdaterInstallResult::Succesful)
      return false;
    FMenuCommands->Execute(QStringLiteral("TCloseAppCommand"));
    return true;
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::ExecuteCommand);
    return false;
  }
}

void RegisterUpdateAvailableMessageTypes() {
  TTypesRegistry::Add(typeid(IStartupWelcomeMessage), typeid(TUpdateAvailableMessage),
                      QStringLiteral("TUpdateAvailableMessage"), [](TContainer& container) {
                        // Resolve is called only for a registered service; otherwise the message
                        // gets null, which Show accepts.
                        std::shared_ptr<IProductUpdater> updater =
                            container.HasService<IProductUpdater>() ? container.Resolve<IProductUpdater>() : nullptr;
                        // A void pointer carries no type, so the object is first converted to the
                        // interface it is registered under and that address is the one stored.
                        return std::static_pointer_cast<void>(std::static_pointer_cast<IStartupWelcomeMessage>(
                            std::make_shared<TUpdateAvailableMessage>(std::move(updater),
                                                                      container.Resolve<IErrorHandler>(),
                                                                      container.Resolve<IMenuCommandFactory>())));
                      });
}
