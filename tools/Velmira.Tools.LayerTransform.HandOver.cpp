/*
 * Switches to the layer transform tool when one message asks for it and back when another reports
 * that the transformation has ended. FPrevious links the two: StartLayerTransform stores the tool
 * to return to, and TransformEnded takes it out again. Both subscriptions last as long as this
 * object.
 */
#include "tools/Velmira.Tools.LayerTransform.HandOver.h"

#include "core/contracts/Velmira.Interfaces.LayerTransformTool.h"
#include "core/contracts/Velmira.Interfaces.MoveTool.h"

#include <utility>

TLayerTransformHandOver::TLayerTransformHandOver(std::shared_ptr<IMessenger> messenger, ITools& tools)
    : FMessenger(std::move(messenger)), FTools(tools) {
  if (!FMessenger)
    return;
  // The callbacks hold this, so the destructor has to remove both subscriptions before the object
  // goes.
  FStartSubscription = FMessenger->SubscribeToMessage(
      MessageClassOf<TMoveToolStartLayerTransformMessage>(), [this](const void*, const TMessageBase& message) {
        const auto& start = static_cast<const TMoveToolStartLayerTransformMessage&>(message);
        StartLayerTransform(start.ValueA(), start.ValueB());
      });
  FStateSubscription = FMessenger->SubscribeToMessage(
      MessageClassOf<TLayerTransformToolStateChangedMessage>(), [this](const void*, const TMessageBase& message) {
        if (!static_cast<const TLayerTransformToolStateChangedMessage&>(message).ValueA())
          TransformEnded();
      });
}

TLayerTransformHandOver::~TLayerTransformHandOver() {
  if (!FMessenger)
    return;
  FMessenger->Unsubscribe(MessageClassOf<TMoveToolStartLayerTransformMessage>(), FStartSubscription, true);
  FMessenger->Unsubscribe(MessageClassOf<TLayerTransformToolStateChangedMessage>(), FStateSubscription, true);
}

void TLayerTransformHandOver::StartLayerTransform(int32_t documentID, const TToolMouseEventData& data) {
  const std::shared_ptr<ITool> tool = FTools.GetTool(TToolName::LayerTransform);
  const auto transform = std::dynamic_pointer_cast<ILayerTransformTool>(tool);
  const auto mouse = std::dynamic_pointer_cast<IToolMouseEvents>(tool);
  // A missing tool makes both casts null, so GetInUse is reached only with a tool present.
  if (!transform || !mouse || tool->GetInUse())
    return;
  // Read before the switch; afterwards the active tool would be the layer transform tool itself.
  const std::shared_ptr<ITool> active = FTools.GetActive();
  const TToolName previous = active ? active->Name() : TToolName::Unknown;
  FTools.SetActive(TToolName::LayerTransform);
  transform->Start(TLayerTransformToolMode::Free);
  // Start's outcome is read from GetInUse: if the transformation did not begin, the former tool is
  // made active again and the press is not replayed.
  if (!tool->GetInUse()) {
    if (previous != TToolName::Unknown)
      FTools.SetActive(previous);
    return;
  }
  // Stored only once the transformation runs, so a refused start leaves nothing to return to.
  FPrevious = previous;
  mouse->MouseMove(documentID, data);
  TCustomCursor cursor = TCustomCursor::No;
  mouse->MouseCursor(documentID, data, cursor);
  mouse->MouseDown(documentID, data);
}

void TLayerTransformHandOver::TransformEnded() {
  // Taken and cleared in one step, so a second end message switches nothing. A transformation not
  // started from here finds Unknown and leaves the active tool alone.
  const TToolName previous = std::exchange(FPrevious, TToolName::Unknown);
  const std::shared_ptr<ITool> active = FTools.GetActive();
  // If another tool has become active meanwhile, it stays.
  if (previous != TToolName::Unknown && active && active->Name() == TToolName::LayerTransform)
    FTools.SetActive(previous);
}
