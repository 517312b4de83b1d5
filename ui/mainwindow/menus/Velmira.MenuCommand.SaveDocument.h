#pragma once
// File > Save: saves the active document in place, or through Save As where it must.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.SaveDocumentHelper.h"

namespace MenuCommands {

class TSaveDocumentCommand : public TMenuCommand {
public:
  TSaveDocumentCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                       std::shared_ptr<ISaveDocumentHelper> saveDocumentHelper);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<ISaveDocumentHelper> FSaveDocumentHelper;
};

} // namespace MenuCommands

void RegisterSaveDocumentMenuCommand();
