#pragma once
// Stand-ins for the expression controllers whose targets come with the remaining brush types
// and methods: each selects its input source as the real one will, so the container holds
// all fifteen in their order, but leaves its setting at the brush's plain value.

#include "paintcore/Core.PaintCore.Expression.Controller.h"

class TPaintCoreExpressionStandIn : public TPaintCoreExpressionController {
public:
  using TSourceField = TPaintCoreInputController TPaintCoreBrushSettings::*;
  using TInvertField = TPaintCoreBoolean TPaintCoreBrushSettings::*;

  TPaintCoreExpressionStandIn(TPaintCoreFeature feature, TSourceField source, TInvertField invert);
  void Setup(TPaintCorePaintData& paintData) override;

protected:
  // No handler changes anything or draws a random number.
  void ApplyNone(TPaintCorePaintPoint&) override {}
  void ApplyPressure(TPaintCorePaintPoint&) override {}
  void ApplyRandom(TPaintCorePaintPoint&) override {}
  void ApplyDirection(TPaintCorePaintPoint&) override {}
  void ApplySequential(TPaintCorePaintPoint&) override {}
  void ApplySpeed(TPaintCorePaintPoint&) override {}
  void ApplyGrow(TPaintCorePaintPoint&) override {}
  void ApplyShrink(TPaintCorePaintPoint&) override {}

private:
  TPaintCoreFeature FFeature;
  TSourceField FSource;
  TInvertField FInvertField;
};

#define PAINTCORE_EXPRESSION_STAND_IN(name)                  \
  class name : public TPaintCoreExpressionStandIn {          \
  public:                                                    \
    name();                                                  \
  };
PAINTCORE_EXPRESSION_STAND_IN(TPaintCoreExpressionJitter)
PAINTCORE_EXPRESSION_STAND_IN(TPaintCoreExpressionAirbrush)
PAINTCORE_EXPRESSION_STAND_IN(TPaintCoreExpressionImpastoDepth)
PAINTCORE_EXPRESSION_STAND_IN(TPaintCoreExpressionGrain)
PAINTCORE_EXPRESSION_STAND_IN(TPaintCoreExpressionFeature)
PAINTCORE_EXPRESSION_STAND_IN(TPaintCoreExpressionImpastoSmooth)
PAINTCORE_EXPRESSION_STAND_IN(TPaintCoreExpressionWaterFlow)
PAINTCORE_EXPRESSION_STAND_IN(TPaintCoreExpressionWaterRate)
PAINTCORE_EXPRESSION_STAND_IN(TPaintCoreExpressionBleed)
PAINTCORE_EXPRESSION_STAND_IN(TPaintCoreExpressionResaturation)
#undef PAINTCORE_EXPRESSION_STAND_IN
