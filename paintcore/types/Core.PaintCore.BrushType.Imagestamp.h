#pragma once
// The image-stamp brush: small colour images from a strip of segments, each scaled once to
// the brush size and kept between strokes, one stamped per dab (the segment the image-stamp
// expression picks), turned to the dab's angle and tinted by the paint colour as the grain
// setting says. It paints with its own pixel procedure; brush methods take no part.

#include "paintcore/types/Core.PaintCore.BrushType.Stroke.h"
#include "paintcore/types/Core.PaintCore.Imagestamp.BuildCache.h"

#include <vector>

class TPaintCoreRendererContext;

class TPaintCoreBrushTypeImagestamp : public TPaintCoreBrushTypeStroke {
public:
  static constexpr TPaintCoreType TypeID = 1;
  // All scaled stamps of one strip together stay below this many bytes.
  static constexpr int64_t MaxStampBytes = int64_t(1) << 30;

  explicit TPaintCoreBrushTypeImagestamp(TPaintCoreRegistry& registry) : TPaintCoreBrushTypeStroke(registry) {}

  TPaintCoreType ID() const override { return TypeID; }
  TPaintCoreFeatures Features() const override;
  void PaintDab() override;
  void PaintStart(TPaintCorePaintData& paintData, const TPaintCorePaintInput& startPoint) override;
  // A round pixel-edged mask of the brush size; the stamps are not in it.
  std::shared_ptr<TPaintCoreBrushData> BuildBrushData(const TPaintCorePaintSettings& settings, bool preview) override;

  // Scales every segment of the settings' stamp to the nominal brush size, unless the cache
  // already holds them. Raises EPaintCoreArgumentError when they would not fit MaxStampBytes.
  void BuildStamps(const TPaintCorePaintData& paintData);
  void ClearStamps() { FStamps.clear(); }
  // Stamps one RGBA8 mask onto the context's pixels.
  void PaintStamp(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context);

  const std::vector<TPaintCoreBuffer>& Stamps() const { return FStamps; }

private:
  TPaintCoreBrushTypeImagestampBuildCache FBuildCache;
  std::vector<TPaintCoreBuffer> FStamps;
  // The dab's stamp, fitted to the dab; its memory stays from dab to dab.
  TPaintCoreBuffer FMask;
};
