#pragma once
// The shape most menu commands share: when the item runs, it names one document command and
// the parameter object to run it with, for the active document and without options. Canvas
// transforms first make sure that the user agrees to rasterize the text layers.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Command.h"

#include <QString>

// What to run; nothing runs without a parameter.
struct TMenuCommandRun {
  TCommandName Name;
  TCommandParameterPtr Parameter;
  bool RasterizesText = false;
};

namespace MenuCommands {

class TRunCommandMenuCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory>;
  using TMenuCommand::TMenuCommand;

protected:
  void DoExecute() override;
  virtual TMenuCommandRun Run() = 0;

  // Conditions many items share.
  bool DocumentOpen() { return FMenuStatus->IsUnlocked() && FMenuStatus->HasDocument(); }
  bool SelectionPresent() { return FMenuStatus->IsUnlocked() && FMenuStatus->HasSelection(); }
  // The index of the document's active layer, -1 without a document.
  int32_t ActiveLayerIndex();
};

} // namespace MenuCommands

// Registers the command as a menu command under its class name, one instance per program.
template <class TCommand>
void RegisterMenuCommand(const char* className) {
  TTypesRegistry::Add<IMenuCommand, TCommand>(QString::fromLatin1(className)).AsSingleton();
}
