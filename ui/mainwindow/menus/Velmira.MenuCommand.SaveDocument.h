#pragma once
// File > Save: saves the active document in place, or through Save As where it must; and
// File > Iterative Save, enabled as Save, under the next free numbered name.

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

  std::shared_ptr<ISaveDocumentHelper> FSaveDocumentHelper;
};

class TSaveDocumentIterativeCommand : public TSaveDocumentCommand {
public:
  using TSaveDocumentCommand::TSaveDocumentCommand;

protected:
  void DoExecute() override;
};

} // namespace MenuCommands

// Registers both commands.
void RegisterSaveDocumentMenuCommand();
