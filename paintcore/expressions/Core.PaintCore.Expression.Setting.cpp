/*
 * One controller serves several byte settings through member pointers. Setup takes the source and
 * invert flag from the user's brush, Base reads the maximum from that same brush, and Store writes
 * only the working copy, so one dab's result never becomes the next dab's maximum.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.Setting.h"

#include "paintcore/Core.PaintCore.PaintData.h"

TPaintCoreExpressionSetting::TPaintCoreExpressionSetting(TPaintCoreFeature feature, TSourceField source,
                                                         TInvertField invert, TValueField value)
    : FFeature(feature), FSource(source), FInvertField(invert), FValue(value) {}

void TPaintCoreExpressionSetting::Setup(TPaintCorePaintData& paintData) {
  TPaintCoreExpressionController::Setup(paintData);
  const TPaintCoreBrushSettings& brush = paintData.OriginalBrushSettings();
  SetSelected(FeatureController(FFeature, brush.*FSource));
  SetInvert(brush.*FInvertField != 0);
}

bool TPaintCoreExpressionSetting::Plain(TPaintCoreExpressionPlain& plain) const {
  // The base goes out as an address and is read again for each dab; the 0 means no lower limit.
  plain = {TPaintCoreExpressionPlain::TTarget::Byte, &(FPaintData->OriginalBrushSettings().*FValue), FValue,
           nullptr, 0};
  return true;
}

uint32_t TPaintCoreExpressionSetting::Base() const { return FPaintData->OriginalBrushSettings().*FValue; }

// No source yields more than the user's value, so the byte holds it.
void TPaintCoreExpressionSetting::Store(uint32_t value) {
  FPaintData->BrushSettings().*FValue = static_cast<uint8_t>(value);
}
