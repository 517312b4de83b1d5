#pragma once
// File > Save: saves the active document in place, or through Save As where it must.

#include "commands/Velmira.MenuCommand.h"
#include "ui/mainwindow/Velmira.SaveDocumentHelper.h"

namespace MenuCommands {

class TSaveDocumentCommand : public TMenuCommand {
public:
  TSaveDocumentCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                       std::shared_ptr<TSaveDocumentHelper> saveDocumentHelper);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<TSaveDocumentHelper> FSaveDocumentHelper;
};

} // namespace MenuCommands

void RegisterSaveDocumentMenuCommand();
