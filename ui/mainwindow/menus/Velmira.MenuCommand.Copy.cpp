/*
 * Offers and runs the copy of the active layer's selected pixels. The enabling check reads the
 * shared menu status, and execution hands the CopyToClipboard command a parameter naming the
 * active layer as its source.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.Copy.h"

#include "commands/Velmira.Command.CopyToClipboard.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "core/Core.TypesRegistry.h"

bool SelectionOverlapsLayer(const TDocumentData& document, const TPixelLayer* layer) {
  const TFloatRect area = document.Selection().LocationToLayer(layer);
  // Both extents must be positive: Left 10 with Right 10 has no width and gives false, whatever
  // the height.
  return area.Left < area.Right && area.Top < area.Bottom;
}

namespace MenuCommands {

TCopyCommand::TCopyCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)) {}

bool TCopyCommand::IsEnabled() {
  IMenuCommandStatus& s = *FMenuStatus;
  // The overlap test dereferences the document and uses the layer, so it stays last, behind
  // HasSelection and HasLayer.
  return s.IsUnlocked() && s.HasSelection() && s.HasLayer() && !s.IsProtected() && !s.IsLayerGroup() &&
         SelectionOverlapsLayer(*s.DocumentData(), s.Layer());
}

void TCopyCommand::DoExecute() {
  FCommandFactory->Execute(CommandNameToString(TCommandName::CopyToClipboard),
                           std::make_shared<TCopyToClipboardCommandParameter>(TCopyToClipboardSource::ActiveLayer));
}

} // namespace MenuCommands

void RegisterCopyMenuCommand() {
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TCopyCommand>(QStringLiteral("TCopyCommand")).AsSingleton();
}
