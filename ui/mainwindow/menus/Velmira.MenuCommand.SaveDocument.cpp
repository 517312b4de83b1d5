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

void TSaveDocumentIterativeCommand::DoExecute() { FSaveDocumentHelper->SaveIterativeAsync(); }

} // namespace MenuCommands

namespace {

template <class TCommand>
void RegisterSaveCommand(const QString& name) {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(TCommand), name,
                      [](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<IMenuCommand> command = std::make_shared<TCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.Resolve<ISaveDocumentHelper>());
                        return command;
                      })
      .AsSingleton();
}

} // namespace

void RegisterSaveDocumentMenuCommand() {
  RegisterSaveCommand<MenuCommands::TSaveDocumentCommand>(QStringLiteral("TSaveDocumentCommand"));
  RegisterSaveCommand<MenuCommands::TSaveDocumentIterativeCommand>(QStringLiteral("TSaveDocumentIterativeCommand"));
}
