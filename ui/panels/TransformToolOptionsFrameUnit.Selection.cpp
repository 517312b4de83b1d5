/*
 * Binds the option frame to the selection transform tool's own message types. Class() pairs a name
 * with a factory, so the frame can create its adapter from a tool lookup.
 */
#include "ui/panels/TransformToolOptionsFrameUnit.Selection.h"

TTransformToolOptionsFrameToolClass TTransformToolOptionsFrameSelection::Class() {
  return {QStringLiteral("TTransformToolOptionsFrameSelection"), [](std::shared_ptr<TToolLookup> toolsHelper) {
            return std::make_unique<TTransformToolOptionsFrameSelection>(std::move(toolsHelper));
          }};
}

TMessageClass TTransformToolOptionsFrameSelection::GetStateChangedMessage() const {
  return MessageClassOf<TSelectionTransformToolStateChangedMessage>();
}

TMessageClass TTransformToolOptionsFrameSelection::GetSettingsChangedMessage() const {
  return MessageClassOf<TSelectionTransformToolSettingsChangedMessage>();
}

// The cast is unchecked: pass only a message whose class equals GetStateChangedMessage().
bool TTransformToolOptionsFrameSelection::GetStateChangedMessageValue(const TMessageBase& message) const {
  return static_cast<const TSelectionTransformToolStateChangedMessage&>(message).Value();
}
