/*
 * Binds the feature amount, its source and its invert flag to the shared setting controller, with
 * no handlers added.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.Feature.h"

TPaintCoreExpressionFeature::TPaintCoreExpressionFeature()
    : TPaintCoreExpressionSetting(TPaintCoreFeature::FeatureExpression, &TPaintCoreBrushSettings::General_FeatureController,
                                  &TPaintCoreBrushSettings::General_FeatureControllerInvert, &TPaintCoreBrushSettings::General_Feature) {}
