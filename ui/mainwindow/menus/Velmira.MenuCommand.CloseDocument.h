#pragma once
// File > Close: CloseDocument for the active document, which the documents service closes.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.FileCommandParameters.h"

namespace MenuCommands {

class TCloseDocumentCommand : public TMenuCommand {
public:
  TCloseDocumentCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                        std::shared_ptr<ICommandFactory> commandFactory,
                        std::shared_ptr<IFileCommandParameters> parameters);

protected:
  bool IsEnabled() override;
  // The command runs without a document of its own: its parameter names the one to close.
  void DoExecute() override;

private:
  std::shared_ptr<IFileCommandParameters> FParameters;
};

} // namespace MenuCommands

void RegisterCloseDocumentMenuCommand();
