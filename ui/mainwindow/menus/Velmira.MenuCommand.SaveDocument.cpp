#include "ui/mainwindow/menus/Velmira.MenuCommand.SaveDocument.h"

#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"

namespace MenuCommands {

TSaveDocumentCommand::TSaveDocumentCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                           std::shared_ptr<ICommandFactory> commandFactory,
                                           std::shared_ptr<ISaveDocumentHelper> saveDocumentHelper)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)),
      FSaveDocumentHelper(std::move(saveDocumentHelper)) {}

bool TSaveDocumentCommand::IsEnabled() {
  return FMenuStatus->IsUnlocked() && FMenuStatus->HasDocument() && FMenuStatus->DocumentData()->Modified() &&
         !FMenuStatus->IsProtected();
}

void TSaveDocumentCommand::DoExecute() { FSaveDocumentHelper->SaveAsync(); }

} // namespace MenuCommands

void RegisterSaveDocumentMenuCommand() {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TSaveDocumentCommand),
                      QStringLiteral("TSaveDocumentCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TSaveDocumentCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.Resolve<ISaveDocumentHelper>());
                        return command;
                      })
      .AsSingleton();
}
