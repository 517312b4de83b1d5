#include "ui/mainwindow/menus/Velmira.MenuCommand.RemoveLayerImpasto.h"

#include "commands/Velmira.Command.RemoveLayerImpasto.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

bool TRemoveLayerImpastoCommand::IsEnabled() {
  return FMenuStatus->IsUnlocked() && !FMenuStatus->IsLayerGroup() && FMenuStatus->IsLayerImpasto();
}

void TRemoveLayerImpastoCommand::DoExecute() {
  std::shared_ptr<IDocument> document = FMenuStatus->Documents()->GetActive();
  FCommandFactory->Execute(false, [this, document] {
    // Both answers remove the impasto; Yes keeps its look in the pixels.
    const bool merge = FDialogHelper->ApplyImpasto();
    FCommandFactory->Execute(document, CommandNameToString(TCommandName::RemoveLayerImpasto),
                             std::make_shared<TRemoveLayerImpastoCommandParameter>(document, merge),
                             TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
  });
}

} // namespace MenuCommands

void RegisterRemoveLayerImpastoMenuCommand() {
  RegisterMenuCommand<MenuCommands::TRemoveLayerImpastoCommand>("TRemoveLayerImpastoCommand");
}
