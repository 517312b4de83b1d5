#pragma once
// Compositing of Gray8 sources: format conversion (Raw) and opaque placing at a master alpha (Blend).

#include "engine/composite/ZTK.Composite.h"

// Stores the routines of source Gray8 into the dispatch tables.
void RegisterCompositeGray8(TZTKCompositeRegistrar& registrar);
