#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.h"

#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.h"
#include "paintcore/types/Core.PaintCore.BrushMask.h"
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Helper.h"

TPaintCoreFeatures TPaintCoreBrushTypeWatercolor::Features() const {
  using enum TPaintCoreFeature;
  return {Size,           MinSize,         Opacity,          Grain,           Resat,          Bleed,
          Jitter,         Spacing,         Method,           Category,        ColorVariation, AntiAlias,
          Dryout,         PickupUnderlaying, Water,          SizeExpression,  OpacityExpression, JitterExpression,
          GrainExpression, WaterExpression, BleedExpression, ResatExpression, CloneColor};
}

std::shared_ptr<TPaintCoreBrushData> TPaintCoreBrushTypeWatercolor::BuildBrushData(
    const TPaintCorePaintSettings& settings, bool) {
  return std::make_shared<TPaintCoreBrushData>(BuildBrushMask(TPaintCoreBrushShape::Circle,
                                                              settings.BrushSettings.Size_Size, 0, 100, 0,
                                                              TPaintCoreBrushProfile::PixelEdge));
}

void TPaintCoreBrushTypeWatercolor::PaintDab() {
  TPaintCoreBrushTypeStroke::PaintDab();
  ForEachMirrorCopy([this](TPaintCorePaintSettingsRepaintAxis axis) {
    const TPaintCoreBrushSettings& brush = FPaintData->BrushSettings();
    TPaintCoreRandom& random = FPaintData->Random();
    const TPaintCoreWatercolorPolygon base =
        PaintCoreWatercolor::MakeBasePolygon(brush.Size_Size, brush.Water_Flow, brush.Water_Fringe, random);
    TPaintCoreBuffer mask = PaintCoreWatercolor::MakeWatercolorMask(base, brush.Size_Size, brush.Water_Rate, random);
    FRenderer->RenderMask(axis, mask, FCurrentPaintPoint);
  });
}
