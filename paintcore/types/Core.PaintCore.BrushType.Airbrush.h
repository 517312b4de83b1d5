#pragma once
// The airbrush: one fresh spray of soft droplets per input point (and mirror copy), scattered
// inside the brush circle, turned and scaled to the dab, shifted to the sub-pixel position and
// merged in the dab colour. No brush method takes part; the spray's density follows the
// number of points the pen sends.

#include "paintcore/types/Core.PaintCore.AirbrushMask.h"
#include "paintcore/types/Core.PaintCore.BrushType.Base.h"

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
  virtual TPaintCoreBuffer BuildMask() { return FAirbrushMask.BuildSoft(*FPaintData); }
  // Soft droplets take the sub-pixel position; single pixels do not.
  virtual bool Subsampled() const { return true; }

private:
  void PaintPixels(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context);

protected:
  TPaintCoreAirbrushMask FAirbrushMask;

private:
  TPaintCoreMergeProcs* FMergeProcs = nullptr;
};
