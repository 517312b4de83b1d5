#pragma once
// Opaque paint: the paint colour merged into the pixel, through the stroke attribute, in the
// six covering categories.

#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

class TPaintCoreBrushMethodCover : public TPaintCoreBrushMethodBase {
public:
  static constexpr TPaintCoreMethod MethodID = 0;

  explicit TPaintCoreBrushMethodCover(TPaintCoreRegistry& registry);
  TPaintCoreMethod ID() const override { return MethodID; }
  // Adds the stroke attribute; the grainy categories add the grain, the others remove it.
  TPaintCoreFeatures GetFeatures(TPaintCoreFeatures defaults, TPaintCoreCategory category) const override;
  // Bound to the dab's colour, opacity and grain; empty where the colour picks up the
  // layer's pixels or a stroke attribute merges.
  TPaintCoreRendererBandProc DabBand() override;

private:
  // The category's paint procedure for the rows of one band.
  TPaintCoreRendererBandProc CoveringBand(TPaintCoreCategory category);
};

// The features of a covering method: the grain only for the grainy categories 2..5, and the
// stroke attribute when the method offers it.
TPaintCoreFeatures CoveringFeatures(TPaintCoreFeatures features, TPaintCoreCategory category, bool strokeAttribute);
