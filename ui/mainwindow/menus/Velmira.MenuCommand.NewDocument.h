#pragma once
// File > New: the new-document dialog, then NewDocument with what it answers.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.FileCommandParameters.h"

namespace MenuCommands {

class TNewDocumentCommand : public TMenuCommand {
public:
  TNewDocumentCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                      std::shared_ptr<IFileCommandParameters> parameters);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<IFileCommandParameters> FParameters;
};

} // namespace MenuCommands

void RegisterNewDocumentMenuCommand();
