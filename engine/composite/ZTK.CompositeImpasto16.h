#pragma once
// The compositing routines whose source is Impasto16.

#include "engine/composite/ZTK.Composite.h"

// Stores the Impasto16 routines: Raw and Blend onto Impasto8 and Impasto16, Merge onto RGB8,
// RGBA8 (through the 8-bit light path), RGB16 and RGBA16.
void RegisterCompositeImpasto16(TZTKCompositeRegistrar& registrar);
