/*
 * Scales the brush size for each dab and keeps it from falling below a limit that Setup works out
 * once a stroke.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.Size.h"

#include "paintcore/Core.PaintCore.PaintData.h"

#include <algorithm>
#include <cmath>

void TPaintCoreExpressionSize::Setup(TPaintCorePaintData& paintData) {
  TPaintCoreExpressionController::Setup(paintData);
  const TPaintCoreBrushSettings& brush = paintData.OriginalBrushSettings();
  SetSelected(FeatureController(TPaintCoreFeature::SizeExpression, brush.Size_Controller));
  SetInvert(brush.Size_ControllerInvert != 0);
  // The minimum is a percentage of the user's size: size 50 with 25 percent gives 12.5, floored to
  // 12. Size 3 with 10 percent gives 0.3, floored to 0, which the next check lifts to 1.
  const float minSize = static_cast<float>(brush.Size_Size / 100.0 * brush.Size_MinSize);
  FMinSize = static_cast<uint16_t>(std::floor(minSize));
  if (FMinSize == 0 || !paintData.Features().Contains(TPaintCoreFeature::MinSize)) FMinSize = 1;
}

bool TPaintCoreExpressionSize::Plain(TPaintCoreExpressionPlain& plain) const {
  // FMinSize is copied here, so Setup must have run first.
  plain = {TPaintCoreExpressionPlain::TTarget::Word, &FPaintData->OriginalBrushSettings().Size_Size, nullptr,
           &TPaintCoreBrushSettings::Size_Size, FMinSize};
  return true;
}

uint32_t TPaintCoreExpressionSize::Base() const { return FPaintData->OriginalBrushSettings().Size_Size; }

void TPaintCoreExpressionSize::Store(uint32_t value) {
  FPaintData->BrushSettings().Size_Size = static_cast<uint16_t>(std::max<uint32_t>(value, FMinSize));
}
