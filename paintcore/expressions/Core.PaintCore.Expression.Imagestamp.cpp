/*
 * Picks the image index for each dab, either by scaling the last index or by stepping through the
 * images one at a time.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.Imagestamp.h"

#include "paintcore/Core.PaintCore.PaintData.h"

#include <algorithm>

namespace {
constexpr TPaintCoreType ImagestampBrushType = 1;
}  // namespace

void TPaintCoreExpressionImagestamp::Setup(TPaintCorePaintData& paintData) {
  TPaintCoreExpressionController::Setup(paintData);
  const TPaintCoreBrushSettings& brush = paintData.OriginalBrushSettings();
  SetSelected(FeatureController(TPaintCoreFeature::ImagestampExpression, brush.ImageStamp_Controller));
  SetInvert(brush.ImageStamp_ControllerInvert != 0);
  FMaxIndex = 0;
  // Five images give a last index of 4, and a pressure of 0.9 then picks image 3. An empty stamp
  // would give -1, which is held at 0 before the unsigned conversion.
  if (brush.General_BrushType == ImagestampBrushType)
    FMaxIndex = static_cast<uint32_t>(std::max(paintData.ImagestampData().Data().SegmentCount() - 1, 0));
  FCounter = 0;
}

void TPaintCoreExpressionImagestamp::ApplyNone(TPaintCorePaintPoint&) { Store(0); }

void TPaintCoreExpressionImagestamp::ApplySequential(TPaintCorePaintPoint&) {
  // Three images run 0, 1, 2, 0, or inverted 2, 1, 0, 2.
  Store(Invert() ? FMaxIndex - FCounter : FCounter);
  FCounter = FCounter >= FMaxIndex ? 0 : FCounter + 1;
}

void TPaintCoreExpressionImagestamp::Store(uint32_t value) {
  FPaintData->SetImageStampIndex(static_cast<uint16_t>(value));
}
