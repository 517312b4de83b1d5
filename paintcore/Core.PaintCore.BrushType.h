#pragma once
// The root of the brush types: what the engine needs to find a type by its id. The dab
// generation itself is added by the types as they are built.

#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.Impasto.Mask.Setup.h"
#include "paintcore/Core.PaintCore.Types.h"

#include <functional>
#include <memory>

class TPaintCoreRegistry;

class TPaintCoreBrushType {
public:
  virtual ~TPaintCoreBrushType() = default;
  // Circular 0, Imagestamp 1, Captured 2, Airbrush 3, PixelAirbrush 4, Pixel 5, HairyBrush 6,
  // Watercolor 7.
  virtual TPaintCoreType ID() const = 0;
  // The features the type supports on its own, before a method refines them.
  virtual TPaintCoreFeatures Features() const { return {}; }
  // Empty: the impasto module prepares the height field itself.
  virtual TPaintcoreImpastoMaskSetup ImpastoMaskSetup() const { return {}; }
};

// Creates a brush type with the engine's registry: the class a type list names.
using TPaintCoreBrushTypeClass = std::function<std::unique_ptr<TPaintCoreBrushType>(TPaintCoreRegistry& registry)>;
