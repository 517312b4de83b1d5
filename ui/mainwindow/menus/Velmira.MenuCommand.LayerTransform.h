#pragma once
// Layer > Free Transform and Layer > Transform > Scale, Rotate and Skew: make the layer
// transform tool the active tool, so that the canvas hands it the pointer and the keys, and
// start it on the active layer in their mode; the tool takes over the interaction. When the
// transformation ends (or the tool refuses to start) the tool active before comes back.
// Offered where the flips are; a missing tool, or one without the transform interface, does
// nothing.

#include "commands/Velmira.MenuCommand.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.LayerTransformTool.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <memory>

namespace MenuCommands {

class TLayerTransformMenuCommand : public TMenuCommand {
public:
  TLayerTransformMenuCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                             std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ITools> tools,
                             std::shared_ptr<IMessenger> messenger, TLayerTransformToolMode mode);
  ~TLayerTransformMenuCommand() override;

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  void Restore();

  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IMessenger> FMessenger;
  TLayerTransformToolMode FMode;
  int32_t FSubscription = -1;
  // The tool to bring back when the transformation this item started ends; Unknown for none.
  TToolName FPrevious = TToolName::Unknown;
};

template <TLayerTransformToolMode Mode>
class TLayerTransformModeMenuCommand : public TLayerTransformMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory, ITools, IMessenger>;
  TLayerTransformModeMenuCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                 std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ITools> tools,
                                 std::shared_ptr<IMessenger> messenger)
      : TLayerTransformMenuCommand(std::move(menuStatus), std::move(commandFactory), std::move(tools),
                                   std::move(messenger), Mode) {}
};

using TFreeLayerTransformCommand = TLayerTransformModeMenuCommand<TLayerTransformToolMode::Free>;
using TScaleLayerTransformCommand = TLayerTransformModeMenuCommand<TLayerTransformToolMode::Scale>;
using TRotateLayerTransformCommand = TLayerTransformModeMenuCommand<TLayerTransformToolMode::Rotate>;
using TSkewLayerTransformCommand = TLayerTransformModeMenuCommand<TLayerTransformToolMode::Skew>;

} // namespace MenuCommands

// The four commands under their class names.
void RegisterLayerTransformMenuCommands();
