#pragma once
// Binds a brush category id to the paint procedure a brush method runs for it, and to the
// same procedure in bands of rows where the method offers one.

#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.PaintProcs.h"

#include <utility>

class TPaintCoreBrushCategory {
public:
  TPaintCoreBrushCategory(TPaintCoreCategory id, TPaintCoreRendererPaintProc paint,
                          TPaintCoreRendererBandProc band = {})
      : FID(id), FPaintProc(std::move(paint)), FBandProc(std::move(band)) {}

  TPaintCoreCategory ID() const { return FID; }
  const TPaintCoreRendererPaintProc& Paint() const { return FPaintProc; }
  // Empty where the category paints whole dabs only.
  const TPaintCoreRendererBandProc& PaintBand() const { return FBandProc; }

private:
  TPaintCoreCategory FID;
  TPaintCoreRendererPaintProc FPaintProc;
  TPaintCoreRendererBandProc FBandProc;
};
