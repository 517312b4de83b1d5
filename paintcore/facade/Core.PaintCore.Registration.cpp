/*
 * Hands the layer's registration on to the engine object's own function.
 */
#include "paintcore/facade/Core.PaintCore.Registration.h"

#include "paintcore/facade/Core.PaintCore.h"

void RegisterPaintCoreLayerTypes() { RegisterPaintCoreTypes(); }
