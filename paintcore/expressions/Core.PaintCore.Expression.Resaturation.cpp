/*
 * Binds the shared byte-setting controller to the resaturation fields: the feature, source, invert
 * flag and value are all it supplies.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.Resaturation.h"

TPaintCoreExpressionResaturation::TPaintCoreExpressionResaturation()
    : TPaintCoreExpressionSetting(TPaintCoreFeature::ResatExpression, &TPaintCoreBrushSettings::Well_ResatController,
                                  &TPaintCoreBrushSettings::Well_ResatControllerInvert, &TPaintCoreBrushSettings::Well_Resat) {}
