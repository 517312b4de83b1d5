#pragma once
// The root of the brush methods: what the engine needs to find a method by its id. The paint
// procedures themselves are added by the methods as they are built.

#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.Impasto.Mask.Setup.h"
#include "paintcore/Core.PaintCore.Renderer.Context.h"

#include <functional>
#include <memory>

class TPaintCoreRegistry;

class TPaintCoreBrushMethod {
public:
  virtual ~TPaintCoreBrushMethod() = default;
  // Cover 0, MildCover 1, BuildUp 2, Eraser 3, Smear 4, Clone 5, Coloring 6, Warp 7, Other 8.
  virtual TPaintCoreMethod ID() const = 0;
  // Empty: the impasto module prepares the height field itself.
  virtual TPaintcoreImpastoMaskSetup ImpastoMaskSetup() const { return {}; }
  // The running stroke's pixel procedure, which the renderer runs for every dab; empty
  // between strokes.
  const TPaintCoreRendererPaintProc& Paint() const { return FPaintProc; }

protected:
  TPaintCoreRendererPaintProc FPaintProc;
};

using TPaintCoreBrushMethodClass =
    std::function<std::unique_ptr<TPaintCoreBrushMethod>(TPaintCoreRegistry& registry)>;
