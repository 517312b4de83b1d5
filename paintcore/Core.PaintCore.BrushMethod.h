#pragma once
// The root of the brush methods: what the engine needs to find a method by its id. The paint
// procedures themselves are added by the methods as they are built.

#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <functional>
#include <memory>

class TPaintCoreRegistry;

class TPaintCoreBrushMethod {
public:
  virtual ~TPaintCoreBrushMethod() = default;
  // Cover 0, MildCover 1, BuildUp 2, Eraser 3, Smear 4, Clone 5, Coloring 6, Warp 7, Other 8.
  virtual TPaintCoreMethod ID() const = 0;
};

using TPaintCoreBrushMethodClass =
    std::function<std::unique_ptr<TPaintCoreBrushMethod>(TPaintCoreRegistry& registry)>;
