/*
 * Lends the active-tool slot to the transform tool and hands it back. DoExecute() notes the
 * current tool in FPrevious, switches and starts; Restore() runs from there if the tool is not in
 * use afterwards, otherwise from the state message.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerTransform.h"

#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerRules.h"

#include <utility>

namespace MenuCommands {

TLayerTransformMenuCommand::TLayerTransformMenuCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                                       std::shared_ptr<ICommandFactory> commandFactory,
                                                       std::shared_ptr<ITools> tools,
                                                       std::shared_ptr<IMessenger> messenger,
                                                       TLayerTransformToolMode mode)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FTools(std::move(tools)),
      FMessenger(std::move(messenger)), FMode(mode) {
  // Each item has its own subscription and also hears the end of a transformation another item
  // started; with its own FPrevious at Unknown, Restore() then changes nothing.
  FSubscription = FMessenger->SubscribeToMessage(MessageClassOf<TLayerTransformToolStateChangedMessage>(),
                                                 [this](const void*, const TMessageBase& message) {
                                                   if (!static_cast<const TLayerTransformToolStateChangedMessage&>(
                                                            message)
                                                            .ValueA())
                                                     Restore();
                                                 });
}

TLayerTransformMenuCommand::~TLayerTransformMenuCommand() {
  // The handler captures this, so it must be removed before the object is gone.
  FMessenger->Unsubscribe(MessageClassOf<TLayerTransformToolStateChangedMessage>(), FSubscription, true);
}

bool TLayerTransformMenuCommand::IsEnabled() { return IsEditablePixelLayer(*FMenuStatus); }

void TLayerTransformMenuCommand::DoExecute() {
  const std::shared_ptr<ITool> tool = FTools->GetTool(TToolName::LayerTransform);
  const std::shared_ptr<ILayerTransformTool> transform = ToolFacet<ILayerTransformTool>(tool);
  // Leaves before the active tool is touched.
  if (!transform)
    return;
  const std::shared_ptr<ITool> active = FTools->GetActive();
  // Has to be read before SetActive() below replaces the active tool.
  FPrevious = active ? active->Name() : TToolName::Unknown;
  FTools->SetActive(TToolName::LayerTransform);
  transform->Start(FMode);
  // A start that left the tool idle is undone here without waiting for a message. If a message
  // already restored the tool, this second call does nothing.
  if (!tool->GetInUse())
    Restore();
}

void TLayerTransformMenuCommand::Restore() {
  // Cleared before SetActive() runs, so a repeated or nested call finds Unknown and stops.
  const TToolName previous = std::exchange(FPrevious, TToolName::Unknown);
  const std::shared_ptr<ITool> active = FTools->GetActive();
  // If another tool has become active meanwhile, that choice stands.
  if (previous != TToolName::Unknown && active && active->Name() == TToolName::LayerTransform)
    FTools->SetActive(previous);
}

} // namespace MenuCommands

// The four names are instances of one template, so each mode is a type of its own with its own
// FPrevious.
void RegisterLayerTransformMenuCommands() {
  RegisterMenuCommand<MenuCommands::TFreeLayerTransformCommand>("TFreeLayerTransformCommand");
  RegisterMenuCommand<MenuCommands::TScaleLayerTransformCommand>("TScaleLayerTransformCommand");
  RegisterMenuCommand<MenuCommands::TRotateLayerTransformCommand>("TRotateLayerTransformCommand");
  RegisterMenuCommand<MenuCommands::TSkewLayerTransformCommand>("TSkewLayerTransformCommand");
}
