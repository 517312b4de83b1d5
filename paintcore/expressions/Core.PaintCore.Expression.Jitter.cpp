/*
 * Binds the jitter rate, its source and its invert flag to the shared setting controller, adding
 * no handlers.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.Jitter.h"

TPaintCoreExpressionJitter::TPaintCoreExpressionJitter()
    : TPaintCoreExpressionSetting(TPaintCoreFeature::JitterExpression, &TPaintCoreBrushSettings::Jitter_Controller,
                                  &TPaintCoreBrushSettings::Jitter_ControllerInvert, &TPaintCoreBrushSettings::Jitter_Rate) {}
