#pragma once
// File > Open: shows the open dialog and opens every chosen file through one OpenDocument execution.
// It shares its class name with the document command it runs, so it lives in the menu commands'
// namespace.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.FileDialogs.h"

namespace MenuCommands {

class TOpenDocumentCommand : public TMenuCommand {
public:
  TOpenDocumentCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                       std::shared_ptr<IFileDialogsHelper> fileDialogsHelper);

protected:
  // Needs no open document, only a usable main menu.
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<IFileDialogsHelper> FFileDialogsHelper;
};

} // namespace MenuCommands

// Registers the menu commands of this module under their class names.
void RegisterOpenDocumentMenuCommand();
