/*
 * Binds the impasto depth, its source and its invert flag to the shared setting controller, with
 * no handlers added.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.ImpastoDepth.h"

TPaintCoreExpressionImpastoDepth::TPaintCoreExpressionImpastoDepth()
    : TPaintCoreExpressionSetting(TPaintCoreFeature::ImpastoExpression, &TPaintCoreBrushSettings::Impasto_DepthController,
                                  &TPaintCoreBrushSettings::Impasto_DepthControllerInvert, &TPaintCoreBrushSettings::Impasto_Depth) {}
