/*
 * Opens the file information window through the command factory. Whether the window's command is
 * registered is asked once, when the container builds the item, and kept in FCanShow; the menu
 * status is asked again on each IsEnabled() call.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.FileInformation.h"

#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"

namespace MenuCommands {

TFileInformationCommand::TFileInformationCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                                 std::shared_ptr<ICommandFactory> commandFactory, bool canShow)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FCanShow(canShow) {}

bool TFileInformationCommand::IsEnabled() {
  IMenuCommandStatus& s = *FMenuStatus;
  // HasDocument() has to pass before the document data is dereferenced below.
  if (!FCanShow || !s.IsUnlocked() || !s.HasDocument())
    return false;
  const TExif& exif = s.DocumentData()->Exif();
  // Either kind is enough: a document with XMP but no Exif data still enables the item.
  return !exif.ExifData().empty() || !exif.XmpData().empty();
}

void TFileInformationCommand::DoExecute() {
  FCommandFactory->Execute(CommandNameToString(TCommandName::ShowFileInformation), TCommandParameterPtr());
}

} // namespace MenuCommands

void RegisterFileInformationMenuCommand() {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TFileInformationCommand),
                      QStringLiteral("TFileInformationCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // The pointer is converted to IMenuCommand before it becomes a
                        // shared_ptr<void>, so the untyped address is that of the interface the
                        // entry is registered under.
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TFileInformationCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.HasService<ICommand>(CommandNameToString(TCommandName::ShowFileInformation)));
                        return command;
                      })
      .AsSingleton();
}
