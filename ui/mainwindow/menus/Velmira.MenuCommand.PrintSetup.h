#pragma once
// File > Page Setup: the printer set-up dialog, also without a document, while a printer can
// print.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.DocumentPrinter.h"

namespace MenuCommands {

class TPrintSetupCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory, IDocumentPrinter>;
  TPrintSetupCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                     std::shared_ptr<IDocumentPrinter> printer);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<IDocumentPrinter> FPrinter;
};

} // namespace MenuCommands

void RegisterPrintSetupMenuCommand();
