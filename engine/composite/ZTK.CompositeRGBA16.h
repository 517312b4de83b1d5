#pragma once
// Compositing of RGBA16 sources, the 16-bit layers: Raw, Blend, the separable and HSL modes.
// Onto 8-bit destinations the source and master alpha are narrowed first and the 8-bit rules apply.

#include "engine/composite/ZTK.Composite.h"

// Stores the routines of source RGBA16 into the dispatch tables.
void RegisterCompositeRGBA16(TZTKCompositeRegistrar& registrar);
