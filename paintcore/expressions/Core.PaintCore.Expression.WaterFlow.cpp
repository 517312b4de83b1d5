/*
 * Binds the shared byte-setting controller to the water flow fields, under the feature that water
 * rate uses too.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.WaterFlow.h"

TPaintCoreExpressionWaterFlow::TPaintCoreExpressionWaterFlow()
    : TPaintCoreExpressionSetting(TPaintCoreFeature::WaterExpression, &TPaintCoreBrushSettings::Water_FlowController,
                                  &TPaintCoreBrushSettings::Water_FlowControllerInvert, &TPaintCoreBrushSettings::Water_Flow) {}
