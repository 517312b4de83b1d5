#pragma once
// Layer > New > Layer from Background / Background from Layer: on the background it turns the
// background into a layer through its dialog; on a bottom pixel layer that covers the document
// exactly it turns that layer into the background, filled with the background colour.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "ui/palettes/LayersFrameUnit.DialogsHelper.h"

namespace MenuCommands {

class TConvertLayerCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory, IColors, TLayersDialogHelper>;
  TConvertLayerCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                       std::shared_ptr<IColors> colors, std::shared_ptr<TLayersDialogHelper> dialogHelper);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<TLayersDialogHelper> FDialogHelper;
};

} // namespace MenuCommands

void RegisterConvertLayerMenuCommand();
