#pragma once
// Paints with the pixels of the clone source instead of a colour: every covered pixel takes
// the source pixel that the stroke's clone offset maps it to, weighted by the mask and the
// opacity, in four categories (Flat, Soft and their grainy forms).

#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

class TPaintCoreClone;

class TPaintCoreBrushMethodClone : public TPaintCoreBrushMethodBase {
public:
  static constexpr TPaintCoreMethod MethodID = 5;

  explicit TPaintCoreBrushMethodClone(TPaintCoreRegistry& registry);
  TPaintCoreMethod ID() const override { return MethodID; }
  // Without the colour features (grain only for the grainy categories): the source decides
  // the colour.
  TPaintCoreFeatures GetFeatures(TPaintCoreFeatures defaults, TPaintCoreCategory category) const override;
  void PaintReady() override;

  // The weight of a pixel of mask value v in category 0..3, from the opacity o and the paper
  // grain factor g.
  static uint32_t Weight(TPaintCoreCategory category, uint32_t v, uint32_t o, uint32_t g) {
    switch (category) {
      case 2:
        return (g * ((v * o) >> 15)) >> 15;
      case 3:
        return (((g * v) >> 15) * o) >> 15;
      default:
        return (v * o) >> 15;
    }
  }

private:
  void PaintCategory(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, TPaintCoreCategory category);

  TPaintCoreClone* FClone = nullptr;
};
