#pragma once
// Binds a brush category id to the paint procedure a brush method runs for it.

#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.Renderer.Context.h"

#include <utility>

class TPaintCoreBrushCategory {
public:
  TPaintCoreBrushCategory(TPaintCoreCategory id, TPaintCoreRendererPaintProc paint)
      : FID(id), FPaintProc(std::move(paint)) {}

  TPaintCoreCategory ID() const { return FID; }
  const TPaintCoreRendererPaintProc& Paint() const { return FPaintProc; }

private:
  TPaintCoreCategory FID;
  TPaintCoreRendererPaintProc FPaintProc;
};
