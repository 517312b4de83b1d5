#include "ui/mainwindow/menus/Velmira.MenuCommand.SendFeedback.h"

#include "commands/Velmira.Command.SendFeedback.h"
#include "core/Core.TypesRegistry.h"
#include "ui/mainwindow/dialogs/SendFeedbackFormUnit.h"

#include <QApplication>

namespace MenuCommands {

TSendFeedbackCommand::TSendFeedbackCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                           std::shared_ptr<ICommandFactory> commandFactory,
                                           std::shared_ptr<ILocalization> localization,
                                           std::shared_ptr<IPreferences> preferences)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FLocalization(std::move(localization)),
      FPreferences(std::move(preferences)) {}

bool TSendFeedbackCommand::IsEnabled() {
  return FMenuStatus->IsUnlocked() && FPreferences && !ReportServiceAddress(*FPreferences).isEmpty();
}

void TSendFeedbackCommand::DoExecute() {
  // The factory makes the dialog on the main thread, centred over the window in front.
  FCommandFactory->Execute(CommandNameToString(TCommandName::SendFeedback),
                           [factory = FCommandFactory, localization = FLocalization]() -> std::unique_ptr<ICommandDialogForm> {
                             return std::make_unique<TSendFeedbackForm>(factory, localization,
                                                                        QApplication::activeWindow());
                           });
}

} // namespace MenuCommands

void RegisterSendFeedbackMenuCommand() {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TSendFeedbackCommand),
                      QStringLiteral("TSendFeedbackCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TSendFeedbackCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.HasService<ILocalization>() ? container.Resolve<ILocalization>() : nullptr,
                            container.HasService<IPreferences>() ? container.Resolve<IPreferences>() : nullptr);
                        return command;
                      })
      .AsSingleton();
}
