#pragma once
// File > Save As...: saves the active document under a name and format the user chooses.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.SaveDocumentHelper.h"

namespace MenuCommands {

class TSaveDocumentAsCommand : public TMenuCommand {
public:
  TSaveDocumentAsCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                         std::shared_ptr<ICommandFactory> commandFactory,
                         std::shared_ptr<ISaveDocumentHelper> saveDocumentHelper);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<ISaveDocumentHelper> FSaveDocumentHelper;
};

} // namespace MenuCommands

void RegisterSaveDocumentAsMenuCommand();
