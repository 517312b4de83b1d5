#pragma once
// File > Save Events: the events save dialog, named after the active document, then the
// "Events Options" dialog, then SaveEvents into a file with the events extension. It shares
// its class name with the document command it runs, so it lives in the menu commands'
// namespace.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.FileDialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/mainwindow/dialogs/SaveEventsFormUnit.h"

namespace MenuCommands {

class TSaveEventsCommand : public TMenuCommand {
public:
  TSaveEventsCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                     std::shared_ptr<IEventsFileDialogs> fileDialogs, std::shared_ptr<IDialogs> dialogs,
                     std::shared_ptr<ILocalization> localization, TSaveEventsFormClass optionsForm);

protected:
  // Needs recorded events that are not protected.
  bool IsEnabled() override;
  void DoExecute() override;

private:
  // The chosen name with the events extension; empty when the user declined to replace the
  // file that name reaches, which the save dialog did not ask about.
  QString TargetFileName(const QString& chosen);

  std::shared_ptr<IEventsFileDialogs> FFileDialogs;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<ILocalization> FLocalization;
  TSaveEventsFormClass FOptionsForm;
};

} // namespace MenuCommands

// The name with the events extension: as it is when it ends in ".vme" in any letter case,
// with ".vme" appended otherwise, so that Open Events and the command line take the file.
QString WithEventsExtension(const QString& fileName);

void RegisterSaveEventsMenuCommand();
