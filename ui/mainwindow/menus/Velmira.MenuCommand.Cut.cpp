/*
 * Offers the cut and passes it to the CutToClipboard command, whose parameter is built without
 * naming a layer or an area.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.Cut.h"

#include "commands/Velmira.Command.CutToClipboard.h"
#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TCutCommand::TCutCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)) {}

bool TCutCommand::IsEnabled() {
  IMenuCommandStatus& s = *FMenuStatus;
  // Stricter than Copy about the layer's kind: Copy refuses only groups, while this needs a pixel
  // layer, since a cut changes its pixels.
  return s.IsUnlocked() && s.HasSelection() && s.HasLayer() && s.IsLayerPixel() && !s.IsProtected();
}

void TCutCommand::DoExecute() {
  FCommandFactory->Execute(CommandNameToString(TCommandName::CutToClipboard),
                           std::make_shared<TCutToClipboardCommandParameter>());
}

} // namespace MenuCommands

void RegisterCutMenuCommand() {
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TCutCommand>(QStringLiteral("TCutCommand")).AsSingleton();
}
