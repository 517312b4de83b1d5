#pragma once
// Compositing of RGBA8 sources, the 8-bit layers: every destination under Raw, Blend, the separable
// and HSL modes and BlendPreMult (straight alpha, or premultiplied for BlendPreMult).

#include "engine/composite/ZTK.Composite.h"

// Stores the routines of source RGBA8 into the dispatch tables.
void RegisterCompositeRGBA8(TZTKCompositeRegistrar& registrar);
