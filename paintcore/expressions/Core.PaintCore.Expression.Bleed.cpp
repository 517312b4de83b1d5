/*
 * Binds the bleed feature, its source, its invert flag and its amount to the shared setting
 * controller.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.Bleed.h"

TPaintCoreExpressionBleed::TPaintCoreExpressionBleed()
    : TPaintCoreExpressionSetting(TPaintCoreFeature::BleedExpression, &TPaintCoreBrushSettings::Well_BleedController,
                                  &TPaintCoreBrushSettings::Well_BleedControllerInvert, &TPaintCoreBrushSettings::Well_Bleed) {}
