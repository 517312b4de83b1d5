#pragma once
// Layer > Select Content: selects the active layer's opaque pixels. It shares its class name
// with the document command it runs, so it lives in the menu commands' namespace.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"

namespace MenuCommands {

class TSelectLayerContentCommand : public TMenuCommand {
public:
  TSelectLayerContentCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                             std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<IDocuments> documents);

protected:
  // A usable menu and an active pixel or text layer that is not the background.
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<IDocuments> FDocuments;
};

} // namespace MenuCommands

void RegisterSelectLayerContentMenuCommand();
