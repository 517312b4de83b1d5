/*
 * Adds the tool name and the two message classes by which a frame recognises the layer transform
 * tool, while the base template forwards the value, apply and cancel calls to ILayerTransformTool.
 */
#pragma once
// The transform option frame bound to the layer transform tool.

#include "core/contracts/Velmira.Interfaces.LayerTransformTool.h"
#include "ui/panels/TransformToolOptionsFrameUnit.Tool.h"

class TTransformToolOptionsFrameLayer : public TTransformToolOptionsFrameToolOf<ILayerTransformTool> {
public:
  using TTransformToolOptionsFrameToolOf::TTransformToolOptionsFrameToolOf;
  static TTransformToolOptionsFrameToolClass Class();

  TMessageClass GetStateChangedMessage() const override;
  TMessageClass GetSettingsChangedMessage() const override;
  bool GetStateChangedMessageValue(const TMessageBase& message) const override;
  TToolName GetToolName() const override { return TToolName::LayerTransform; }
};
