/*
 * Adds the tool name and the two message classes by which a frame recognises the selection
 * transform tool, while the base template forwards the value, apply and cancel calls to
 * ISelectionTransformTool.
 */
#pragma once
// The transform option frame bound to the selection transform tool.

#include "core/contracts/Velmira.Interfaces.SelectionTransformTool.h"
#include "ui/panels/TransformToolOptionsFrameUnit.Tool.h"

class TTransformToolOptionsFrameSelection : public TTransformToolOptionsFrameToolOf<ISelectionTransformTool> {
public:
  using TTransformToolOptionsFrameToolOf::TTransformToolOptionsFrameToolOf;
  static TTransformToolOptionsFrameToolClass Class();

  TMessageClass GetStateChangedMessage() const override;
  TMessageClass GetSettingsChangedMessage() const override;
  bool GetStateChangedMessageValue(const TMessageBase& message) const override;
  TToolName GetToolName() const override { return TToolName::SelectionTransform; }
};
