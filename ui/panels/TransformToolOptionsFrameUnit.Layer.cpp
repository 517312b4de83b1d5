/*
 * Binds the option frame to the layer transform tool's own message types. Class() pairs a name
 * with a factory, so the frame can create its adapter from a tool lookup.
 */
#include "ui/panels/TransformToolOptionsFrameUnit.Layer.h"

TTransformToolOptionsFrameToolClass TTransformToolOptionsFrameLayer::Class() {
  return {QStringLiteral("TTransformToolOptionsFrameLayer"), [](std::shared_ptr<TToolLookup> toolsHelper) {
            return std::make_unique<TTransformToolOptionsFrameLayer>(std::move(toolsHelper));
          }};
}

TMessageClass TTransformToolOptionsFrameLayer::GetStateChangedMessage() const {
  return MessageClassOf<TLayerTransformToolStateChangedMessage>();
}

TMessageClass TTransformToolOptionsFrameLayer::GetSettingsChangedMessage() const {
  return MessageClassOf<TLayerTransformToolSettingsChangedMessage>();
}

// The cast is unchecked: pass only a message whose class equals GetStateChangedMessage().
bool TTransformToolOptionsFrameLayer::GetStateChangedMessageValue(const TMessageBase& message) const {
  return static_cast<const TLayerTransformToolStateChangedMessage&>(message).ValueA();
}
