#pragma once
// The captured brush: a grey shape the user captured from an image, turned into a brush mask
// once per stroke and then stamped exactly like the circular brush's mask.

#include "paintcore/types/Core.PaintCore.BrushType.Circular.h"

class TPaintCoreBrushTypeCaptured : public TPaintCoreBrushTypeCircular {
public:
  static constexpr TPaintCoreType CapturedTypeID = 2;

  explicit TPaintCoreBrushTypeCaptured(TPaintCoreRegistry& registry) : TPaintCoreBrushTypeCircular(registry) {}

  TPaintCoreType ID() const override { return CapturedTypeID; }
  TPaintCoreFeatures Features() const override;
  // The settings' captured shape, squashed by the roundness ratio, scaled to the brush size
  // and turned to its angle. Raises for an empty shape.
  std::shared_ptr<TPaintCoreBrushData> BuildBrushData(const TPaintCorePaintSettings& settings, bool preview) override;
};
