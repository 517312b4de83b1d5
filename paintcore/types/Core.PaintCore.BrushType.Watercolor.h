#pragma once
// The watercolour brush: every dab is a stack of translucent, irregular polygons laid over
// each other, giving ragged, layered edges; the stroke's brush method paints the colour
// through that mask.

#include "paintcore/types/Core.PaintCore.BrushType.Stroke.h"

class TPaintCoreBrushTypeWatercolor : public TPaintCoreBrushTypeStroke {
public:
  static constexpr TPaintCoreType TypeID = 7;

  explicit TPaintCoreBrushTypeWatercolor(TPaintCoreRegistry& registry) : TPaintCoreBrushTypeStroke(registry) {}

  TPaintCoreType ID() const override { return TypeID; }
  TPaintCoreFeatures Features() const override;
  // A plain disc of the brush size; the dabs build their own masks.
  std::shared_ptr<TPaintCoreBrushData> BuildBrushData(const TPaintCorePaintSettings& settings, bool preview) override;
  void PaintDab() override;
};
