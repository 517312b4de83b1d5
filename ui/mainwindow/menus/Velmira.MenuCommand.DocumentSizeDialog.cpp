/*
 * Serves three size items with one class, each joining a dialog kind to the command that applies
 * the answer. Registration looks up the optional dialogs service when an item is built and stores
 * it with the kind, from which IsEnabled and DoExecute then work.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.DocumentSizeDialog.h"

#include "core/Core.TypesRegistry.h"

namespace MenuCommands {

TDocumentSizeDialogCommand::TDocumentSizeDialogCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                                       std::shared_ptr<ICommandFactory> commandFactory,
                                                       std::shared_ptr<IDocumentSizeDialogs> dialogs,
                                                       TDocumentSizeDialogKind kind, TCommandName command)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FDialogs(std::move(dialogs)), FKind(kind),
      FCommand(command) {}

bool TDocumentSizeDialogCommand::IsEnabled() {
  IMenuCommandStatus& s = *FMenuStatus;
  // DoExecute uses FDialogs without a null test, so this check has to stay part of the condition.
  const bool open = FDialogs && s.IsUnlocked() && s.HasDocument();
  // Seam carving changes one layer and so also needs a visible pixel layer. Scaling and resizing
  // concern the document: with a hidden layer active they stay enabled while seam carving does
  // not.
  return FKind == TDocumentSizeDialogKind::SeamCarveLayer ? open && s.IsLayerPixel() && s.IsLayerVisible() : open;
}

void TDocumentSizeDialogCommand::DoExecute() {
  FCommandFactory->Execute(CommandNameToString(FCommand), FDialogs->DialogClass(FKind));
}

} // namespace MenuCommands

namespace {
// Registers one named item; kind and command are copied into the lambda, which can outlive this
// call.
void RegisterSizeDialogCommand(const char* name, TDocumentSizeDialogKind kind, TCommandName command) {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TDocumentSizeDialogCommand), QString::fromLatin1(name),
                      [kind, command](TContainer& container) -> std::shared_ptr<void> {
                        // Without the service the item is still registered, with null dialogs, and
                        // shows as disabled.
                        std::shared_ptr<IDocumentSizeDialogs> dialogs =
                            container.HasService<IDocumentSizeDialogs>() ? container.Resolve<IDocumentSizeDialogs>()
                                                                         : nullptr;
                        // Converted to IMenuCommand first, so that the shared_ptr<void> returned
                        // below holds the interface's address.
                        std::shared_ptr<IMenuCommand> menuCommand =
                            std::make_shared<MenuCommands::TDocumentSizeDialogCommand>(
                                container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                                std::move(dialogs), kind, command);
                        return menuCommand;
                      })
      .AsSingleton();
}
} // namespace

// Three registrations of the same class, told apart by name; each kind must be paired with the
// command that understands its dialog's answer.
void RegisterDocumentSizeDialogMenuCommands() {
  RegisterSizeDialogCommand("TDocumentSizeCommand", TDocumentSizeDialogKind::ScaleDocument, TCommandName::ScaleDocument);
  RegisterSizeDialogCommand("TCanvasSizeCommand", TDocumentSizeDialogKind::ResizeDocument, TCommandName::ResizeDocument);
  RegisterSizeDialogCommand("TSeamCarveLayerCommand", TDocumentSizeDialogKind::SeamCarveLayer,
                            TCommandName::SeamCarveLayer);
}
