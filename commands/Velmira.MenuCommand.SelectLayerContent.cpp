/*
 * Starts the document command that selects a layer's content, passing it the active layer. The
 * menu status decides whether the item is usable, while the layer itself comes from the active
 * document.
 */
#include "commands/Velmira.MenuCommand.SelectLayerContent.h"

#include "commands/Velmira.Command.SelectLayerContent.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"

namespace MenuCommands {

TSelectLayerContentCommand::TSelectLayerContentCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                                       std::shared_ptr<ICommandFactory> commandFactory,
                                                       std::shared_ptr<IDocuments> documents)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FDocuments(std::move(documents)) {}

bool TSelectLayerContentCommand::IsEnabled() {
  // A pixel layer passes unless it is the background; a layer of a kind other than pixel or text
  // fails even when unlocked. HasLayer stands before the questions about the layer, so they are
  // not asked without one.
  return FMenuStatus->IsUnlocked() && FMenuStatus->HasLayer() &&
         (FMenuStatus->IsLayerPixel() || FMenuStatus->IsLayerText()) && !FMenuStatus->IsLayerBackground();
}

void TSelectLayerContentCommand::DoExecute() {
  // The status and the documents are separate sources, so each step from document to data to layer
  // is checked for null here, and a gap ends the command quietly.
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  TDocumentData* data = document ? document->Data() : nullptr;
  const TPixelLayer* layer = data ? data->Layer().Active() : nullptr;
  if (!layer) return;
  FCommandFactory->Execute(CommandNameToString(TCommandName::SelectLayerContent),
                           std::make_shared<TSelectLayerContentCommandParameter>(*layer));
}

} // namespace MenuCommands

void RegisterSelectLayerContentMenuCommand() {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TSelectLayerContentCommand),
                      QStringLiteral("TSelectLayerContentCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // Held as IMenuCommand before it becomes a void pointer, to match the type
                        // it is registered under.
                        std::shared_ptr<IMenuCommand> command =
                            std::make_shared<MenuCommands::TSelectLayerContentCommand>(
                                container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                                container.Resolve<IDocuments>());
                        return command;
                      })
      .AsSingleton();
}
