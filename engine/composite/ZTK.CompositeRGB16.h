#pragma once
// Compositing of RGB16 sources: format conversion (Raw) and opaque placing at a master alpha (Blend).

#include "engine/composite/ZTK.Composite.h"

// Stores the routines of source RGB16 into the dispatch tables.
void RegisterCompositeRGB16(TZTKCompositeRegistrar& registrar);
