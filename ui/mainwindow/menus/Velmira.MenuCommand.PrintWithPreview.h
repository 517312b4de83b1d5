#pragma once
// File > Print with Preview: the print preview of the active document; when it closes with
// OK, the print dialog and the printing as File > Print does them.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Print.h"

namespace MenuCommands {

class TPrintWithPreviewCommand : public TPrintCommand {
public:
  TPrintWithPreviewCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                           std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<IDocuments> documents,
                           std::shared_ptr<IDocumentPrinter> printer, bool canPrintDocument);

protected:
  void DoExecute() override;

private:
  std::shared_ptr<IDocuments> FDocuments;
};

} // namespace MenuCommands

void RegisterPrintWithPreviewMenuCommand();
