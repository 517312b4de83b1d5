#pragma once
// The circular brush: a round, elliptic or square mask built once per stroke from the brush
// settings, copied, turned, scaled, flipped and shifted to the sub-pixel position for every
// dab and mirror copy, and handed to the brush method through the renderer.

#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.ScaledMasks.h"
#include "paintcore/types/Core.PaintCore.BrushType.Stroke.h"

class TPaintCoreBrushTypeCircular : public TPaintCoreBrushTypeStroke {
public:
  static constexpr TPaintCoreType TypeID = 0;

  explicit TPaintCoreBrushTypeCircular(TPaintCoreRegistry& registry) : TPaintCoreBrushTypeStroke(registry) {}

  TPaintCoreType ID() const override { return TypeID; }
  TPaintCoreFeatures Features() const override;
  void PaintReady() override;
  void PaintDab() override;
  // The mask at the brush's nominal size and angle; hardness is left to the profile.
  std::shared_ptr<TPaintCoreBrushData> BuildBrushData(const TPaintCorePaintSettings& settings, bool preview) override;

private:
  // The dab's mask, in memory kept from dab to dab, and the plan that makes it row by row.
  TPaintCoreBuffer FMask;
  TPaintCoreMaskRows FMaskRows;
  // The stroke's mask scaled to the working sizes met so far.
  TPaintCoreScaledMasks FScaledMasks;
};
