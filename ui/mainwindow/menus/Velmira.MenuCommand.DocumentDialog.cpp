/*
 * One class serves ten menu items, each pairing a dialog kind with the command that takes the
 * dialog's answer. Registration makes a named singleton for each pairing; the stored kind then
 * decides when the item is enabled and which dialog class goes to the command factory. The dialogs
 * service is optional, and without it FDialogs is null and the items stay disabled.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.DocumentDialog.h"

#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Selections.h"

namespace MenuCommands {

TDocumentDialogCommand::TDocumentDialogCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                               std::shared_ptr<ICommandFactory> commandFactory,
                                               std::shared_ptr<IDocumentDialogs> dialogs, TDocumentDialogKind kind,
                                               TCommandName command)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FDialogs(std::move(dialogs)), FKind(kind),
      FCommand(command) {}

bool TDocumentDialogCommand::IsEnabled() {
  IMenuCommandStatus& s = *FMenuStatus;
  // Shared by the kinds below except FillLayer, which spells out its own conditions.
  const bool open = FDialogs && s.IsUnlocked() && s.HasDocument();
  switch (FKind) {
  case TDocumentDialogKind::DuplicateDocument:
    return open && !s.IsProtected();
  case TDocumentDialogKind::FeatherSelection:
  case TDocumentDialogKind::ModifySelection:
  case TDocumentDialogKind::SaveSelection:
    return open && s.HasSelection();
  case TDocumentDialogKind::FillLayer:
    // Filling acts on the active layer, so the layer's state counts here; no selection is needed.
    return FDialogs && s.IsUnlocked() && s.IsLayerPixel() && s.IsLayerVisible() && !s.IsLayerEmpty();
  case TDocumentDialogKind::LoadSelection:
    // Counts the selections saved in the document, not the current one: a single saved selection
    // enables the item even when nothing is selected.
    return open && s.DocumentData() && s.DocumentData()->Selections().Count() > 0;
  default:
    // Rotation, deskew, impasto and guides end here, needing no more than an open document. A new
    // kind does too until it gets its own case.
    return open;
  }
}

void TDocumentDialogCommand::DoExecute() {
  // The question about text layers comes before the dialog; a refusal ends the command without
  // opening it.
  if (FKind == TDocumentDialogKind::RotateDocument && !FMenuStatus->TextRasterized())
    return;
  FCommandFactory->Execute(CommandNameToString(FCommand), FDialogs->DialogClass(FKind));
}

} // namespace MenuCommands

namespace {
// Registers one named item. kind and command are captured by value, because the lambda can run
// after this function has returned.
void RegisterDocumentDialogCommand(const char* name, TDocumentDialogKind kind, TCommandName command) {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TDocumentDialogCommand), QString::fromLatin1(name),
                      [kind, command](TContainer& container) -> std::shared_ptr<void> {
                        // A missing service becomes a null pointer, which IsEnabled turns into a
                        // disabled item.
                        std::shared_ptr<IDocumentDialogs> dialogs =
                            container.HasService<IDocumentDialogs>() ? container.Resolve<IDocumentDialogs>() : nullptr;
                        std::shared_ptr<IMenuCommand> menuCommand =
                            std::make_shared<MenuCommands::TDocumentDialogCommand>(
                                container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                                std::move(dialogs), kind, command);
                        return menuCommand;
                      })
      .AsSingleton();
}
} // namespace

// The names are the keys by which the menu command factory finds the items, so a renamed one is no
// longer found under its old name.
void RegisterDocumentDialogMenuCommands() {
  RegisterDocumentDialogCommand("TRotateDocumentFreeCommand", TDocumentDialogKind::RotateDocument,
                                TCommandName::FreeRotateDocument);
  RegisterDocumentDialogCommand("TDeskewCommand", TDocumentDialogKind::DeskewDocument, TCommandName::DeskewDocument);
  RegisterDocumentDialogCommand("TDuplicateDocumentCommand", TDocumentDialogKind::DuplicateDocument,
                                TCommandName::DuplicateDocument);
  RegisterDocumentDialogCommand("TImpastoPropertiesCommand", TDocumentDialogKind::ImpastoProperties,
                                TCommandName::SetImpastoProperties);
  RegisterDocumentDialogCommand("TSelectFeatherCommand", TDocumentDialogKind::FeatherSelection,
                                TCommandName::FeatherSelection);
  RegisterDocumentDialogCommand("TSelectModifyCommand", TDocumentDialogKind::ModifySelection,
                                TCommandName::ModifySelection);
  RegisterDocumentDialogCommand("TLoadSelectionCommand", TDocumentDialogKind::LoadSelection,
                                TCommandName::LoadSelection);
  RegisterDocumentDialogCommand("TSaveSelectionCommand", TDocumentDialogKind::SaveSelection,
                                TCommandName::SaveSelection);
  RegisterDocumentDialogCommand("TNewGuideCommand", TDocumentDialogKind::AddGuide, TCommandName::AddGuide);
  // The same dialog kind and command that Delete uses on the background layer.
  RegisterDocumentDialogCommand("TFillDocumentCommand", TDocumentDialogKind::FillLayer, TCommandName::FillLayer);
}
