#pragma once
// Edit > Copy: the selected part of the active layer onto the clipboard; offered while the
// selection overlaps the layer's pixels.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"

class TDocumentData;
class TPixelLayer;

namespace MenuCommands {

class TCopyCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory>;
  TCopyCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory);

protected:
  bool IsEnabled() override;
  void DoExecute() override;
};

} // namespace MenuCommands

// Whether the selection, moved into the layer and clipped to its pixels, covers anything.
bool SelectionOverlapsLayer(const TDocumentData& document, const TPixelLayer* layer);

void RegisterCopyMenuCommand();
