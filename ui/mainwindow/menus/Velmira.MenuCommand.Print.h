#pragma once
// File > Print: the print dialog, then PrintDocument for the active document; offered while a
// printer can print and the command that prints is registered.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.DocumentPrinter.h"

namespace MenuCommands {

class TPrintCommand : public TMenuCommand {
public:
  // canPrintDocument: PrintDocument is registered.
  TPrintCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                std::shared_ptr<IDocumentPrinter> printer, bool canPrintDocument);

protected:
  bool IsEnabled() override;
  void DoExecute() override;
  // Inside an action: the print dialog and, once confirmed, the printing.
  void PrintWithDialog();

  std::shared_ptr<IDocumentPrinter> FPrinter;

private:
  bool FCanPrintDocument;
};

} // namespace MenuCommands

void RegisterPrintMenuCommand();
