#pragma once
// The airbrush: one fresh spray of soft droplets per input point (and mirror copy), scattered
// inside the brush circle, turned and scaled to the dab, shifted to the sub-pixel position and
// merged in the dab colour. No brush method takes part; the spray's density follows the
// number of points the pen sends.

#include "paintcore/types/Core.PaintCore.AirbrushMask.h"
#include "paintcore/types/Core.PaintCore.BrushType.Base.h"

#include <cstdint>
#include <vector>

class TPaintCoreMergeProcs;

class TPaintCoreBrushTypeAirbrush : public TPaintCoreBrushTypeBase {
public:
  static constexpr TPaintCoreType TypeID = 3;

  explicit TPaintCoreBrushTypeAirbrush(TPaintCoreRegistry& registry) : TPaintCoreBrushTypeBase(registry) {}

  TPaintCoreType ID() const override { return TypeID; }
  TPaintCoreFeatures Features() const override;
  // The brush circle that bounds and weights the spray.
  std::shared_ptr<TPaintCoreBrushData> BuildBrushData(const TPaintCorePaintSettings& settings, bool preview) override;
  // Both empty the droplet cache, so droplets never outlive a stroke's settings.
  void PaintStart(TPaintCorePaintData& paintData, const TPaintCorePaintInput& startPoint) override;
  void PaintReady() override;
  void PaintStop() override;
  void PaintDab() override;

protected:
  virtual void BuildMask(TPaintCoreBuffer& mask) { FAirbrushMask.BuildSoft(*FPaintData, mask); }
  // Soft droplets take the sub-pixel position; single pixels do not.
  virtual bool Subsampled() const { return true; }

private:
  void PaintPixels(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context);

protected:
  TPaintCoreAirbrushMask FAirbrushMask;

private:
  TPaintCoreMergeProcs* FMergeProcs = nullptr;
  // The dab's spray; its memory stays from dab to dab.
  TPaintCoreBuffer FSpray;
  // A small dab's covered pixels, their amounts and their places in the dab, gathered for one
  // run of the merge kernel.
  std::vector<uint8_t> FGatheredPixels;
  std::vector<uint16_t> FGatheredAmounts;
  std::vector<uint32_t> FGatheredPlaces;
};
