/*
 * Paints a dab by making a random outline, stacking its deformed layers into a Gray16 mask and
 * giving that to the renderer, once for each mirror copy. The copies draw in turn from the paint
 * data's one generator, so each gets its own outline and the order of the drawing calls decides
 * the stroke's look.
 */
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

// The preview flag is ignored, and Size_Size is the only setting read.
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
    // Made before the layer test because the size bound is taken from it; its values are therefore
    // drawn on both paths.
    const TPaintCoreWatercolorPolygon base =
        PaintCoreWatercolor::MakeBasePolygon(brush.Size_Size, brush.Water_Flow, brush.Water_Fringe, random);
    // A dab that cannot reach the layer only draws its values.
    if (FRenderer->MaskOnLayer(FCurrentPaintPoint, PaintCoreWatercolor::MaskSizeBound(base, brush.Size_Size)).IsEmpty()) {
      // Stands in for MakeLayerPolygons and RenderPolygonsTo below. A change to what either of
      // them draws must be repeated there, or the dabs after a skipped one change.
      PaintCoreWatercolor::SkipLayers(base, brush.Water_Rate, random);
      // The renderer still gets its call for this copy, with a single pixel of zero coverage; the
      // return then ends this copy only, not the dab.
      TPaintCoreBuffer none = TPaintCoreBuffer::Create(1, 1, TZTKColorFormat::Gray16);
      none.Fill(0);
      FRenderer->RenderMask(axis, none, FCurrentPaintPoint);
      return;
    }
    const TPaintCoreWatercolorPolygons layers = PaintCoreWatercolor::MakeLayerPolygons(base, brush.Water_Rate, random);
    const TSize size = PaintCoreWatercolor::MaskSize(layers, brush.Size_Size);
    // Not filled here, since RenderPolygonsTo clears the whole mask, including the part outside
    // the window.
    TPaintCoreBuffer mask = TPaintCoreBuffer::Create(size.cx, size.cy, TZTKColorFormat::Gray16);
    // Only the part on the layer is ever painted: a dab mostly or wholly off it costs that part.
    PaintCoreWatercolor::RenderPolygonsTo(layers, mask, random, FRenderer->MaskOnLayer(FCurrentPaintPoint, size));
    FRenderer->RenderMask(axis, mask, FCurrentPaintPoint);
  });
}
