#pragma once
// Paint that never covers more than the brush opacity within one stroke: every dab moves the
// pixel towards a target mixed from the layer as it was before the stroke and the paint
// colour at the brush opacity, so overlapping dabs of one stroke do not build up.

#include "paintcore/Core.PaintCore.BrushMethod.HardContrastTable.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

class TPaintCoreBrushMethodMildCover : public TPaintCoreBrushMethodBase {
public:
  static constexpr TPaintCoreMethod MethodID = 1;

  explicit TPaintCoreBrushMethodMildCover(TPaintCoreRegistry& registry);
  TPaintCoreMethod ID() const override { return MethodID; }
  TPaintCoreFeatures GetFeatures(TPaintCoreFeatures defaults, TPaintCoreCategory category) const override;
  // Takes the brush opacity (before any expression) as the stroke's ceiling.
  void PaintStart(TPaintCorePaintData& paintData) override;

  uint16_t MaxOpacity() const { return FMaxOpacity; }

protected:
  // For methods that paint the same way over a part of the dab: the first categoryCount
  // categories.
  TPaintCoreBrushMethodMildCover(TPaintCoreRegistry& registry, TPaintCoreCategory categoryCount);
  virtual void PaintCategory(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, TPaintCoreCategory category);
  // Moves every covered pixel towards its target made from before (the layer's pixels of the
  // dab when the stroke began); with fill, only the pixels whose fill byte is not 0.
  void PaintMild(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, TPaintCoreCategory category,
                 const TPaintCoreBuffer& before, const TPaintCoreBuffer* fill);
  // The amount of a pixel of mask value v at layer pixel (x, y).
  uint32_t Amount(TPaintCoreCategory category, uint32_t v, int32_t x, int32_t y) const;

private:

  uint16_t FMaxOpacity = 0;
  TPaintCoreDivisionTable FDivisionTable;
  // The layer under the dab when the stroke began; its memory stays from dab to dab.
  TPaintCoreBuffer FBefore;
};
