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

TPaintCoreFeatures TPaintCoreBrushMethodCover::GetFeatures(TPaintCoreFeatures defaults,
                                                           TPaintCoreCategory category) const {
  return CoveringFeatures(defaults, category, true);
}
