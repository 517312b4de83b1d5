#pragma once
// The bristle brush: at every dab after a stroke's first, each bristle is dragged from where
// it was at the previous dab to where it is now, once per mirror axis, in the colour and the
// depth of the layer. The layout outlives strokes while the tip stays the same.

#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.Bristles.h"
#include "paintcore/types/Core.PaintCore.BrushType.Stroke.h"

#include <array>
#include <memory>

class TPaintCoreMergeProcs;
class TPaintCoreRendererContext;

class TPaintCoreBrushTypeHairyBrush : public TPaintCoreBrushTypeStroke {
public:
  static constexpr TPaintCoreType TypeID = 6;

  explicit TPaintCoreBrushTypeHairyBrush(TPaintCoreRegistry& registry);
  ~TPaintCoreBrushTypeHairyBrush() override;

  TPaintCoreType ID() const override { return TypeID; }
  TPaintCoreFeatures Features() const override;
  // The bristles shape their own ridges: the impasto module gets an empty height field.
  TPaintcoreImpastoMaskSetup ImpastoMaskSetup() const override;
  std::shared_ptr<TPaintCoreBrushData> BuildBrushData(const TPaintCorePaintSettings& settings, bool preview) override;
  void PaintStart(TPaintCorePaintData& paintData, const TPaintCorePaintInput& startPoint) override;
  void PaintReady() override;
  void PaintDab() override;

  // The layout parameters of a stroke's settings.
  static TPaintCoreBristleParameters BristleParameters(const TPaintCoreBrushSettings& settings);
  TPaintCoreHairyBrushCachedBristles& Bristles() { return FBristles; }
  // The layer area a segment of the axis may touch, in layer pixels, clipped to the layer.
  TRect DabArea(TPaintCorePaintSettingsRepaintAxis axis) const;
  // How often the dabs of the stroke so far found a shifted bristle mask in their sub-pixel
  // cache, and how often they had to shift one.
  int64_t CacheHits() const { return FCacheHits; }
  int64_t CacheMisses() const { return FCacheMisses; }

private:
  void RenderSegment(const TRect& area, TPaintCorePaintSettingsRepaintAxis axis);

  TPaintCoreMergeProcs* FMergeProcs = nullptr;
  TPaintCoreHairyBrushCachedBristles FBristles;
  std::unique_ptr<TPaintCoreRendererContext> FContext;
  bool FFirstPoint = true;
  std::array<TPaintCorePaintPoint, 5> FPreviousPoints{};
  float FCurrentScale = 1.0f;
  float FPreviousScale = 1.0f;
  int64_t FCacheHits = 0;
  int64_t FCacheMisses = 0;
};
