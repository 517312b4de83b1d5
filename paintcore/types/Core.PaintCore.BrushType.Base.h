#pragma once
// The first layer of every brush type: prepares each dab from the pen (expressions, jitter,
// the dab's colour) and finds the engine modules the dab renderers need.

#include "paintcore/Core.PaintCore.BrushType.h"
#include "paintcore/Core.PaintCore.Mirror.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.Context.h"

#include <functional>

class TPaintCoreBufferSubsample;
class TPaintCoreBufferTransformation;
class TPaintCoreColors;
class TPaintCoreExpression;
class TPaintCoreImpasto;
class TPaintCoreJitter;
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
  // Runs copy(axis) for every mirror copy of the current dab with the point moved to it; the
  // point is restored after each copy, also when it raises. A template: it runs for every
  // dab, and a function object would be made and called through for each.
  template <class F>
  void ForEachMirrorCopy(F&& copy) {
    const uint8_t axes = MirrorAxes();
    // One axis is the unmirrored dab alone: the mirror neither moves nor restores the point.
    if (axes == 1) {
      copy(TPaintCorePaintSettingsRepaintAxis(1));
      return;
    }
    for (TPaintCorePaintSettingsRepaintAxis axis = 1; axis <= axes; ++axis) {
      const TMirrorCopy moved(*this, axis);
      copy(axis);
    }
  }
  // The renderer call of the types that paint with their own pixel procedure: pixel for the
  // colour, the engine's impasto module for the depth.
  void RenderWith(TPaintCorePaintSettingsRepaintAxis axis, TPaintCoreBuffer& mask, const TPaintCoreRendererPaintProc& pixel);

  TPaintCoreRenderer* FRenderer = nullptr;
  TPaintCoreBufferTransformation* FBufferTransformation = nullptr;
  TPaintCoreBufferSubsample* FBufferSubsample = nullptr;
  TPaintCoreMirror* FMirror = nullptr;
  TPaintCoreExpression* FExpression = nullptr;
  TPaintCoreJitter* FJitter = nullptr;
  TPaintCoreColors* FColors = nullptr;
  TPaintCoreImpasto* FImpasto = nullptr;

private:
  // The current point moved to one mirror copy while it lives.
  class TMirrorCopy {
  public:
    TMirrorCopy(TPaintCoreBrushTypeBase& type, TPaintCorePaintSettingsRepaintAxis axis);
    ~TMirrorCopy();
    TMirrorCopy(const TMirrorCopy&) = delete;
    TMirrorCopy& operator=(const TMirrorCopy&) = delete;

  private:
    TPaintCoreBrushTypeBase& FType;
  };

  uint8_t MirrorAxes() const { return FMirror != nullptr ? FMirror->Axes() : 1; }

  // The depth procedure handed to the renderer with every dab, made once.
  const TPaintCoreRendererPaintProc FImpastoPaint = [this](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
    PaintImpasto(mask, context);
  };
  void PaintImpasto(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context);
};
