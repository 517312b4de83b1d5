#pragma once
// File > Save As...: saves the active document under a name and format the user chooses.

#include "commands/Velmira.MenuCommand.h"
#include "ui/mainwindow/Velmira.SaveDocumentHelper.h"

namespace MenuCommands {

class TSaveDocumentAsCommand : public TMenuCommand {
public:
  TSaveDocumentAsCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                         std::shared_ptr<ICommandFactory> commandFactory,
                         std::shared_ptr<TSaveDocumentHelper> saveDocumentHelper);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<TSaveDocumentHelper> FSaveDocumentHelper;
};

} // namespace MenuCommands

void RegisterSaveDocumentAsMenuCommand();
