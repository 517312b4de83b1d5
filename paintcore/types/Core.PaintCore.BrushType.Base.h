#pragma once
// The first layer of every brush type: prepares each dab from the pen (expressions, jitter,
// the dab's colour) and finds the engine modules the dab renderers need.

#include "paintcore/Core.PaintCore.BrushType.h"

class TPaintCoreBufferSubsample;
class TPaintCoreBufferTransformation;
class TPaintCoreColors;
class TPaintCoreExpression;
class TPaintCoreImpasto;
class TPaintCoreJitter;
class TPaintCoreMirror;
class TPaintCoreRenderer;

class TPaintCoreBrushTypeBase : public TPaintCoreBrushType {
public:
  explicit TPaintCoreBrushTypeBase(TPaintCoreRegistry& registry) : TPaintCoreBrushType(registry) {}

  // Runs the expressions, the jitter and the colours on the current point, then answers
  // whether the dab has a size and an opacity.
  bool PrepareDab() override;
  // Finds the engine modules; they are null before the first stroke is ready.
  void PaintReady() override;

protected:
  TPaintCoreRenderer* FRenderer = nullptr;
  TPaintCoreBufferTransformation* FBufferTransformation = nullptr;
  TPaintCoreBufferSubsample* FBufferSubsample = nullptr;
  TPaintCoreMirror* FMirror = nullptr;
  TPaintCoreExpression* FExpression = nullptr;
  TPaintCoreJitter* FJitter = nullptr;
  TPaintCoreColors* FColors = nullptr;
  TPaintCoreImpasto* FImpasto = nullptr;
};
