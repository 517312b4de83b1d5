#pragma once
// Compositing of RGB8 sources: format conversion (Raw) and opaque placing at a master alpha (Blend).

#include "engine/composite/ZTK.Composite.h"

// Stores the routines of source RGB8 into the dispatch tables.
void RegisterCompositeRGB8(TZTKCompositeRegistrar& registrar);
