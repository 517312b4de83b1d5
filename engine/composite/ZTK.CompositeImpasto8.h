#pragma once
// The compositing routines whose source is Impasto8.

#include "engine/composite/ZTK.Composite.h"

// Stores the Impasto8 routines: Raw and Blend onto Impasto8 and Impasto16, Raw and Blend (line
// form only) onto RGBA8, Merge onto RGB8 and RGBA8.
void RegisterCompositeImpasto8(TZTKCompositeRegistrar& registrar);
