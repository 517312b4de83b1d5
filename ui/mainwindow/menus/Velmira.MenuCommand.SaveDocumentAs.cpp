#include "ui/mainwindow/menus/Velmira.MenuCommand.SaveDocumentAs.h"

#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"

namespace MenuCommands {

TSaveDocumentAsCommand::TSaveDocumentAsCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                               std::shared_ptr<ICommandFactory> commandFactory,
                                               std::shared_ptr<ISaveDocumentHelper> saveDocumentHelper)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)),
      FSaveDocumentHelper(std::move(saveDocumentHelper)) {}

bool TSaveDocumentAsCommand::IsEnabled() {
  return FMenuStatus->IsUnlocked() && FMenuStatus->HasDocument() && !FMenuStatus->IsProtected();
}

void TSaveDocumentAsCommand::DoExecute() { FSaveDocumentHelper->SaveAsAsync(); }

} // namespace MenuCommands

void RegisterSaveDocumentAsMenuCommand() {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TSaveDocumentAsCommand),
                      QStringLiteral("TSaveDocumentAsCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TSaveDocumentAsCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.Resolve<ISaveDocumentHelper>());
                        return command;
                      })
      .AsSingleton();
}
