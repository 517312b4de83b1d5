/*
 * Binds the impasto smoothing, its source and its invert flag to the shared setting controller,
 * with no handlers added.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.ImpastoSmooth.h"

TPaintCoreExpressionImpastoSmooth::TPaintCoreExpressionImpastoSmooth()
    : TPaintCoreExpressionSetting(TPaintCoreFeature::SmoothExpression, &TPaintCoreBrushSettings::Impasto_SmoothController,
                                  &TPaintCoreBrushSettings::Impasto_SmoothControllerInvert, &TPaintCoreBrushSettings::Impasto_Smooth) {}
