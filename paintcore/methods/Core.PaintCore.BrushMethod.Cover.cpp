#include "paintcore/methods/Core.PaintCore.BrushMethod.Cover.h"

TPaintCoreFeatures CoveringFeatures(TPaintCoreFeatures features, TPaintCoreCategory category, bool strokeAttribute) {
  if (strokeAttribute) {
    features.Include(TPaintCoreFeature::StrokeAttribute);
    features.Include(TPaintCoreFeature::StrokeAttributeExpression);
  }
  if (TPaintCoreBrushMethodBase::CategoryIn(category, {2, 3, 4, 5})) {
    features.Include(TPaintCoreFeature::Grain);
    features.Include(TPaintCoreFeature::GrainExpression);
  } else {
    features.Exclude(TPaintCoreFeature::Grain);
    features.Exclude(TPaintCoreFeature::GrainExpression);
  }
  return features;
}

TPaintCoreBrushMethodCover::TPaintCoreBrushMethodCover(TPaintCoreRegistry& registry)
    : TPaintCoreBrushMethodBase(registry) {
  AddCategory(0, Bind<&TPaintCoreBrushMethodBase::PaintFlat>(), CoveringBand(0));
  AddCategory(1, Bind<&TPaintCoreBrushMethodBase::PaintSoft>(), CoveringBand(1));
  for (TPaintCoreCategory category = 2; category <= 5; ++category) {
    AddCategory(category, [this, category](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
      const TColorRGB16 paint = FColors->Color();
      PaintCovering(mask, context, category, "Unsupported MergeBlendEx", paint);
    }, CoveringBand(category));
  }
}

TPaintCoreRendererBandProc TPaintCoreBrushMethodCover::CoveringBand(TPaintCoreCategory category) {
  // Every pixel of a covering dab depends on its own mask value, paper and pixel alone.
  return [this, category](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, int32_t first, int32_t last) {
    PaintCovering(mask, context, category, "Unsupported MergeBlendEx", FColors->Color(), {first, last});
  };
}

TPaintCoreRendererBandProc TPaintCoreBrushMethodCover::DabBand() {
  // The stroke attribute's merge reads the stroke opacity of the dab prepared last, and the
  // grainy categories read the paper where it lies for the dab prepared last, which moves
  // with every step when the grain is randomized.
  const TPaintCoreBrushSettings& settings = FPaintData->BrushSettings();
  const TPaintCoreCategory category = settings.General_BrushCategory;
  if (!FBandProc || FColors->PicksUpPerDab() || settings.Stroke_Attribute != TPaintCoreStrokeAttribute::None ||
      (CategoryIn(category, {2, 3, 4, 5}) && settings.Grain_Randomize != 0))
    return {};
  const TPaintCoreCoveringAmounts amounts{FPaintData->Opacity(), FPaintData->Grain()};
  return [this, category, paint = FColors->Color(), amounts](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                                             int32_t first, int32_t last) {
    PaintCoveringWith(mask, context, category, "Unsupported MergeBlendEx", paint, amounts, {first, last});
  };
}

TPaintCoreFeatures TPaintCoreBrushMethodCover::GetFeatures(TPaintCoreFeatures defaults,
                                                           TPaintCoreCategory category) const {
  return CoveringFeatures(defaults, category, true);
}
