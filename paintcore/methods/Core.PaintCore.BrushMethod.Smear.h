#pragma once
// Drags existing paint along the stroke: every dab picks up the layer under the previous dab
// and lays it down under the current one, weighted by the mask and the opacity. The dabs lie
// about 1 % of the brush size apart, so paint is carried along and blurred; with impasto the
// depth is smeared the same way. No paint colour of its own.

#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

class TZTKBitmap;

class TPaintCoreBrushMethodSmear : public TPaintCoreBrushMethodBase {
public:
  static constexpr TPaintCoreMethod MethodID = 4;
  static constexpr int32_t NoPosition = 2147483647;

  explicit TPaintCoreBrushMethodSmear(TPaintCoreRegistry& registry);
  TPaintCoreMethod ID() const override { return MethodID; }
  // The depth is smeared by the method itself.
  TPaintcoreImpastoMaskSetup ImpastoMaskSetup() const override;
  TPaintCoreFeatures GetFeatures(TPaintCoreFeatures defaults, TPaintCoreCategory category) const override;
  // Both force the spacing to 2 % and the minimum to 1 %.
  void PaintStart(TPaintCorePaintData& paintData) override;
  void PaintTo(const TPaintCorePaintInput& point) override;
  void PaintReady() override;
  void PaintStop() override;

  // The previous dab's position (the context's own for the first dab); with update the
  // context's position becomes the previous one.
  TPoint GetPrevPosition(const TPaintCoreRendererContext& context, bool update);
  const TPaintCoreBuffer& PixelBuffer() const { return FPixelBuffer; }

private:
  void PaintCategory(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, TPaintCoreCategory category);
  bool PaintImpasto(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context);
  // The layer rectangle under the previous dab, clipped to the bitmap, read from it.
  TPaintCoreBuffer PickUp(TZTKBitmap& bitmap, const TPoint& previous, const TPaintCoreBuffer& mask) const;
  void ForceSpacing();

  TPaintCoreBuffer FPixelBuffer;
  TPaintCoreBuffer FImpastoBuffer;
  TPoint FPrevPosition{NoPosition, NoPosition};
};
