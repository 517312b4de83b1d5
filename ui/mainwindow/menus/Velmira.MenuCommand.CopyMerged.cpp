/*
 * Copies the selection from the whole document, through the same CopyToClipboard command as the
 * single-layer copy but with Document as the source.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.CopyMerged.h"

#include "commands/Velmira.Command.CopyToClipboard.h"
#include "document/Core.DocumentData.h"
#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TCopyMergedCommand::TCopyMergedCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)) {}

bool TCopyMergedCommand::IsEnabled() {
  IMenuCommandStatus& s = *FMenuStatus;
  // DocumentData is tested for null before its layers are counted. One layer gives 1 > 1, so the
  // item stays off where there is nothing to merge; two layers pass.
  return s.IsUnlocked() && s.HasSelection() && s.DocumentData() && s.DocumentData()->Layer().Count() > 1 &&
         !s.IsProtected();
}

void TCopyMergedCommand::DoExecute() {
  FCommandFactory->Execute(CommandNameToString(TCommandName::CopyToClipboard),
                           std::make_shared<TCopyToClipboardCommandParameter>(TCopyToClipboardSource::Document));
}

} // namespace MenuCommands

void RegisterCopyMergedMenuCommand() {
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TCopyMergedCommand>(QStringLiteral("TCopyMergedCommand")).AsSingleton();
}
