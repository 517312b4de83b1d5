#pragma once
// File > File Information: the window of the active document's Exif and XMP data, offered
// where the command that shows it is registered.

#include "commands/Velmira.MenuCommand.h"

namespace MenuCommands {

class TFileInformationCommand : public TMenuCommand {
public:
  // canShow: ShowFileInformation is registered.
  TFileInformationCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                          bool canShow);

protected:
  // Needs a document with metadata.
  bool IsEnabled() override;
  void DoExecute() override;

private:
  bool FCanShow;
};

} // namespace MenuCommands

void RegisterFileInformationMenuCommand();
