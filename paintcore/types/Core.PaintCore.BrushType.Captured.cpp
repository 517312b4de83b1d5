#include "paintcore/types/Core.PaintCore.BrushType.Captured.h"

#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "paintcore/types/Core.PaintCore.Captured.h"

TPaintCoreFeatures TPaintCoreBrushTypeCaptured::Features() const {
  TPaintCoreFeatures features = TPaintCoreBrushTypeCircular::Features();
  features.Exclude(TPaintCoreFeature::Profile);
  features.Include(TPaintCoreFeature::Captured);
  return features;
}

std::shared_ptr<TPaintCoreBrushData> TPaintCoreBrushTypeCaptured::BuildBrushData(const TPaintCorePaintSettings& settings,
                                                                                 bool) {
  const TPaintCoreBrushSettings& brush = settings.BrushSettings;
  const TPaintCoreBuffer mask = CapturedToMask(settings.CapturedData.Data().View(), brush.Shape_Ratio);
  // The stateless transformation: no stroke is set up yet when the brush data is built.
  const float scale = static_cast<float>(brush.Size_Size) / static_cast<float>(mask.Width());
  return std::make_shared<TPaintCoreBrushData>(TPaintCoreBufferTransformation::RotateScale(
      mask.View(), scale, brush.Angle_Angle, TPaintCoreQuality::Linear));
}
