/*
 * Specialises the shared byte setting with a lower limit that depends on whether a source is
 * selected.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.WaterRate.h"

#include <algorithm>

TPaintCoreExpressionWaterRate::TPaintCoreExpressionWaterRate()
    : TPaintCoreExpressionSetting(TPaintCoreFeature::WaterExpression, &TPaintCoreBrushSettings::Water_RateController,
                                  &TPaintCoreBrushSettings::Water_RateControllerInvert,
                                  &TPaintCoreBrushSettings::Water_Rate) {}

bool TPaintCoreExpressionWaterRate::Plain(TPaintCoreExpressionPlain& plain) const {
  TPaintCoreExpressionSetting::Plain(plain);
  // Must agree with Store and ApplyNone: a driven 0 becomes 1, while a user's 0 without a source
  // stays 0.
  plain.Min = Selected() == TPaintCoreInputController::None ? 0 : 1;
  return true;
}

// Calls the parent's Store directly to get round the limit in this class's own.
void TPaintCoreExpressionWaterRate::ApplyNone(TPaintCorePaintPoint&) { TPaintCoreExpressionSetting::Store(Base()); }

void TPaintCoreExpressionWaterRate::Store(uint32_t value) {
  TPaintCoreExpressionSetting::Store(std::max<uint32_t>(value, 1));
}
