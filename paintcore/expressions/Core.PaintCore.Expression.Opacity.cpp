/*
 * Converts opacity percentages to a scale where 32768 is full, and keeps each dab's opacity at or
 * above a minimum fixed at stroke start.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.Opacity.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.PaintData.h"

#include <algorithm>
#include <cmath>

const TPaintCoreOpacityTable& PaintCoreOpacityTable() {
  static const TPaintCoreOpacityTable table = [] {
    TPaintCoreOpacityTable t{};
    // 1 percent gives 328, 50 gives 16384 and 100 gives 32768.
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<uint16_t>(RoundToInt32(double(i) * 327.68));
    return t;
  }();
  return table;
}

uint16_t PaintCoreOpacityTableValue(uint32_t percent) { return PaintCoreOpacityTable()[std::min<uint32_t>(percent, 100)]; }

void TPaintCoreExpressionOpacity::Setup(TPaintCorePaintData& paintData) {
  TPaintCoreExpressionController::Setup(paintData);
  const TPaintCoreBrushSettings& brush = paintData.OriginalBrushSettings();
  SetSelected(FeatureController(TPaintCoreFeature::OpacityExpression, brush.Opacity_Controller));
  SetInvert(brush.Opacity_ControllerInvert != 0);
  const float index = static_cast<float>(brush.Opacity_Opacity / 100.0 * brush.Opacity_MinOpacity);
  // Opacity 50 with minimum 50 gives index 25, hence 8192. A dab at pressure 0.25 scales 16384 to
  // 4096 and is raised to that.
  FMinOpacity = PaintCoreOpacityTableValue(static_cast<uint32_t>(std::floor(index)));
  FBase = PaintCoreOpacityTableValue(brush.Opacity_Opacity);
}

bool TPaintCoreExpressionOpacity::Plain(TPaintCoreExpressionPlain& plain) const {
  // Base points into this controller, so plain is usable only while the controller lives, and a
  // later Setup changes the value it sees.
  plain = {TPaintCoreExpressionPlain::TTarget::Opacity, &FBase, nullptr, nullptr, FMinOpacity};
  return true;
}

uint32_t TPaintCoreExpressionOpacity::Base() const { return FBase; }

void TPaintCoreExpressionOpacity::Store(uint32_t value) {
  FPaintData->SetOpacity(static_cast<uint16_t>(std::max<uint32_t>(value, FMinOpacity)));
}
