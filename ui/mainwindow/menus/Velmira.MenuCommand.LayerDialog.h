#pragma once
// The Layer menu's items that ask through the layers dialog helper, which the layers palette
// shares, and those that run a command through one of its layer dialogs; these are offered
// only while their dialog exists.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.LayerDialogs.h"
#include "ui/palettes/LayersFrameUnit.DialogsHelper.h"

namespace MenuCommands {

// A Layer menu command that asks through the layers dialog helper.
class TLayersHelperMenuCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory, TLayersDialogHelper>;
  TLayersHelperMenuCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                           std::shared_ptr<ICommandFactory> commandFactory,
                           std::shared_ptr<TLayersDialogHelper> dialogHelper);

protected:
  std::shared_ptr<TLayersDialogHelper> FDialogHelper;
};

class TLayerDialogMenuCommand : public TLayersHelperMenuCommand {
public:
  using TLayersHelperMenuCommand::TLayersHelperMenuCommand;

protected:
  // The dialog's command and the dialog; an empty dialog runs nothing.
  virtual TCommandName Command() const = 0;
  virtual TCommandDialogClass Dialog() = 0;
  bool HasDialog() { return static_cast<bool>(Dialog()); }
  void DoExecute() override;
};

} // namespace MenuCommands
