/*
 * Gives each placeholder controller its input source and inversion without letting it act on the
 * brush. The constructors differ only in the feature and the two settings fields they name; the
 * shared Setup reads those fields at the start. The handlers they inherit are empty, so applying
 * one changes no setting.
 */
#include "paintcore/Core.PaintCore.Expression.StandIn.h"

#include "paintcore/Core.PaintCore.PaintData.h"

// Keeps pointers to members rather than values, so the fields are read afresh at each Setup.
TPaintCoreExpressionStandIn::TPaintCoreExpressionStandIn(TPaintCoreFeature feature, TSourceField source,
                                                         TInvertField invert)
    : FFeature(feature), FSource(source), FInvertField(invert) {}

void TPaintCoreExpressionStandIn::Setup(TPaintCorePaintData& paintData) {
  // Runs first, so the source and inversion set below have the last word.
  TPaintCoreExpressionController::Setup(paintData);
  const TPaintCoreBrushSettings& brush = paintData.OriginalBrushSettings();
  // The field is looked up through the stored pointer: for TPaintCoreExpressionGrain this reads
  // Grain_Controller, and the next line Grain_ControllerInvert.
  SetSelected(FeatureController(FFeature, brush.*FSource));
  SetInvert(brush.*FInvertField != 0);
}

using F = TPaintCoreFeature;
using S = TPaintCoreBrushSettings;

// Both fields must belong to the same setting; a mismatched pair would still compile.
TPaintCoreExpressionJitter::TPaintCoreExpressionJitter()
    : TPaintCoreExpressionStandIn(F::JitterExpression, &S::Jitter_Controller, &S::Jitter_ControllerInvert) {}
TPaintCoreExpressionAirbrush::TPaintCoreExpressionAirbrush()
    : TPaintCoreExpressionStandIn(F::AirbrushExpression, &S::AirBrush_Controller, &S::AirBrush_ControllerInvert) {}
TPaintCoreExpressionImpastoDepth::TPaintCoreExpressionImpastoDepth()
    : TPaintCoreExpressionStandIn(F::ImpastoExpression, &S::Impasto_DepthController,
                                  &S::Impasto_DepthControllerInvert) {}
TPaintCoreExpressionGrain::TPaintCoreExpressionGrain()
    : TPaintCoreExpressionStandIn(F::GrainExpression, &S::Grain_Controller, &S::Grain_ControllerInvert) {}
TPaintCoreExpressionFeature::TPaintCoreExpressionFeature()
    : TPaintCoreExpressionStandIn(F::FeatureExpression, &S::General_FeatureController,
                                  &S::General_FeatureControllerInvert) {}
TPaintCoreExpressionImpastoSmooth::TPaintCoreExpressionImpastoSmooth()
    : TPaintCoreExpressionStandIn(F::SmoothExpression, &S::Impasto_SmoothController,
                                  &S::Impasto_SmoothControllerInvert) {}
// Flow and rate share one feature but have their own fields, so each can follow a different input.
TPaintCoreExpressionWaterFlow::TPaintCoreExpressionWaterFlow()
    : TPaintCoreExpressionStandIn(F::WaterExpression, &S::Water_FlowController, &S::Water_FlowControllerInvert) {}
TPaintCoreExpressionWaterRate::TPaintCoreExpressionWaterRate()
    : TPaintCoreExpressionStandIn(F::WaterExpression, &S::Water_RateController, &S::Water_RateControllerInvert) {}
TPaintCoreExpressionBleed::TPaintCoreExpressionBleed()
    : TPaintCoreExpressionStandIn(F::BleedExpression, &S::Well_BleedController, &S::Well_BleedControllerInvert) {}
// TPaintCoreColorsResaturation reads the same Well_ResatController, but tests the feature Resat,
// not ResatExpression.
TPaintCoreExpressionResaturation::TPaintCoreExpressionResaturation()
    : TPaintCoreExpressionStandIn(F::ResatExpression, &S::Well_ResatController, &S::Well_ResatControllerInvert) {}
