#pragma once
// The pixel airbrush: the airbrush's spray of single whole pixels, never shifted by the
// sub-pixel position.

#include "paintcore/types/Core.PaintCore.BrushType.Airbrush.h"

class TPaintCoreBrushTypePixelAirbrush : public TPaintCoreBrushTypeAirbrush {
public:
  static constexpr TPaintCoreType TypeID = 4;

  explicit TPaintCoreBrushTypePixelAirbrush(TPaintCoreRegistry& registry) : TPaintCoreBrushTypeAirbrush(registry) {}

  TPaintCoreType ID() const override { return TypeID; }
  TPaintCoreFeatures Features() const override;

protected:
  void BuildMask(TPaintCoreBuffer& mask) override { FAirbrushMask.BuildPixel(*FPaintData, mask); }
  bool Subsampled() const override { return false; }
};
