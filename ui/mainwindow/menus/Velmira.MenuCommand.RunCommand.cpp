#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

#include "document/Core.DocumentData.h"

namespace MenuCommands {

void TRunCommandMenuCommand::DoExecute() {
  TMenuCommandRun run = Run();
  if (!run.Parameter || (run.RasterizesText && !FMenuStatus->TextRasterized()))
    return;
  FCommandFactory->Execute(CommandNameToString(run.Name), std::move(run.Parameter));
}

int32_t TRunCommandMenuCommand::ActiveLayerIndex() {
  TDocumentData* data = FMenuStatus->DocumentData();
  return data ? data->Layer().ActiveIndex() : -1;
}

} // namespace MenuCommands
