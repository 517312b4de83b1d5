/*
 * Reports the parent airbrush's features minus two.
 */
#include "paintcore/types/Core.PaintCore.BrushType.PixelAirbrush.h"

TPaintCoreFeatures TPaintCoreBrushTypePixelAirbrush::Features() const {
  // The class qualifier matters: an unqualified call would recurse into this override.
  TPaintCoreFeatures features = TPaintCoreBrushTypeAirbrush::Features();
  features.Exclude(TPaintCoreFeature::Feature);
  features.Exclude(TPaintCoreFeature::FeatureExpression);
  return features;
}
