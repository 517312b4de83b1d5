#pragma once
// Binds a brush category id to the paint procedure a brush method runs for it.

#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <functional>
#include <utility>

class TPaintCoreBuffer;
class TPaintCoreRendererContext;

// Paints one dab: the dab's mask and the renderer context of the dab.
using TPaintCoreRendererPaintProc = std::function<void(const TPaintCoreBuffer& mask, TPaintCoreRendererContext& context)>;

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
