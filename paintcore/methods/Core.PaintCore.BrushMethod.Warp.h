#pragma once
// Distorts the layer under the brush instead of painting: pushes the image along the stroke
// (Warp), magnifies or shrinks it about the dab's centre (Zoom In, Zoom Out) or twists it
// (Twirl CW, Twirl CCW). A stroke accumulates one displacement field per mirror axis over the
// whole layer; every dab changes the field inside the dab and resamples the dab from the layer
// as it was when the stroke began, so dabs compose their distortions instead of resampling an
// already resampled image. Nothing carries over into the next stroke.

#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.Rows.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.Transformation.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.VectorMap.h"

#include <array>
#include <memory>
#include <vector>

class TPaintCoreBrushMethodWarp : public TPaintCoreBrushMethodBase {
public:
  static constexpr TPaintCoreMethod MethodID = 7;
  static constexpr int32_t MaxAxes = 4;
  enum TCategory : TPaintCoreCategory { Warp, ZoomIn, ZoomOut, TwirlCW, TwirlCCW };

  explicit TPaintCoreBrushMethodWarp(TPaintCoreRegistry& registry);
  TPaintCoreMethod ID() const override { return MethodID; }
  // The depth is warped by the method itself when the brush paints depth only.
  TPaintcoreImpastoMaskSetup ImpastoMaskSetup() const override;
  TPaintCoreFeatures GetFeatures(TPaintCoreFeatures defaults, TPaintCoreCategory category) const override;
  void PaintReady() override;
  void PaintStop() override;

  // What a zoom's or twirl's pattern costs most: each pixel's displacement (single precision,
  // X then Y) before the mask weighs it. It depends on the category, the amount and the mask's
  // size alone, so that the dabs of one size in a stroke share it.
  struct TDisplacements {
    TCategory Category = Warp;
    float Amount = 0;
    int32_t Width = 0, Height = 0;
    std::vector<float> XY;
  };

  // The displacement pattern of a dab: one vector per mask pixel pointing (in 16.16) from the
  // pixel to where its colour is to come from, weighted by the mask; grain sets the amount of
  // the zooms and twirls. A mask one pixel wide or high has no pattern but the Warp push.
  // cache holds the displacements of an earlier call, taken where they fit and replaced
  // otherwise; without it they are worked out afresh.
  static void FillPattern(TCategory category, const TPaintCoreBuffer& mask, uint32_t grain,
                          TPaintCoreVectorMap& pattern, TDisplacements* cache = nullptr);

  // The movement of the current dab (Warp: half the way back to the previous dab).
  TPoint Delta() const { return FDelta; }
  // The transformation of a mirror axis (1 .. 4) in the running stroke; null before its
  // first dab.
  const TPaintCoreWarpTransformation* Remapper(int32_t axis) const;

private:
  void WarpDab(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, TCategory category);
  // Resamples the moved pixels of the dab's plane (pixels or depth) from the stroke-start
  // layer; box holds their smallest and largest whole source positions.
  void Resample(TPaintCoreRendererContext& context, bool depth, const TRect& box);
  void ClearStrokeState();

  TPaintCoreVectorMap FBrushMap;
  TDisplacements FDisplacements;
  std::array<std::unique_ptr<TPaintCoreWarpTransformation>, MaxAxes> FRemapper;
  std::array<TPoint, MaxAxes> FLastPos{};
  std::array<TPoint, MaxAxes> FLastDelta{};
  TPoint FDelta;
  TPaintCoreFixedPoint FDeltaFixed;
  // The pushes and the new vectors of the current dab, kept between dabs for their memory.
  std::vector<PaintCoreWarpRows::TPush> FPush;
  std::vector<TPaintCoreFixedPoint> FChanged;
  // The stroke-start pixels a dab resamples and where each pixel of the dab is resampled
  // from (1/256 pixel), if it is; kept likewise.
  TPaintCoreBuffer FStart;
  std::vector<TPoint> FSource;
};
