/*
 * Serves as one menu item with two directions: a background becomes a layer, and a fitting bottom
 * layer becomes the background. IsEnabled and DoExecute both branch on IsLayerBackground, so the
 * two must stay in step.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.ConvertLayer.h"

#include "commands/Velmira.Command.LayerToBackground.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

TConvertLayerCommand::TConvertLayerCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                           std::shared_ptr<ICommandFactory> commandFactory,
                                           std::shared_ptr<IColors> colors,
                                           std::shared_ptr<TLayersDialogHelper> dialogHelper)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FColors(std::move(colors)),
      FDialogHelper(std::move(dialogHelper)) {}

// Only a pixel layer at index 0, the bottom of the stack, qualifies. The lock and layer tests come
// first, as the later ones read the document.
bool TConvertLayerCommand::IsEnabled() {
  IMenuCommandStatus& s = *FMenuStatus;
  if (!s.IsUnlocked() || !s.HasLayer() || !s.IsLayerPixel() || s.DocumentData()->Layer().ActiveIndex() != 0)
    return false;
  // A background can be converted only if the dialog helper supplies a parameter; DoExecute asks
  // for it again.
  if (s.IsLayerBackground())
    return static_cast<bool>(FDialogHelper->LayerDialog(TLayerDialogKind::BackgroundToLayer));
  // The layer must cover the canvas exactly: in an 800 by 600 document its bounds must be {0, 0,
  // 800, 600}, and a shift of one pixel disables the item.
  return s.Layer()->Bounds() == TRect{0, 0, s.DocumentData()->Width(), s.DocumentData()->Height()};
}

void TConvertLayerCommand::DoExecute() {
  if (FMenuStatus->IsLayerBackground()) {
    FCommandFactory->Execute(CommandNameToString(TCommandName::BackgroundToLayer),
                             FDialogHelper->LayerDialog(TLayerDialogKind::BackgroundToLayer));
    return;
  }
  FCommandFactory->Execute(CommandNameToString(TCommandName::LayerToBackground),
                           std::make_shared<TLayerToBackgroundCommandParameter>(
                               FMenuStatus->DocumentData()->Layer().ActiveIndex(), FColors->GetBackgroundColor()));
}

} // namespace MenuCommands

void RegisterConvertLayerMenuCommand() {
  RegisterMenuCommand<MenuCommands::TConvertLayerCommand>("TConvertLayerCommand");
}
