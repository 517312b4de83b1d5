#pragma once
// Compositing of Gray16 sources: format conversion (Raw) and opaque placing onto RGBA8 (Blend).

#include "engine/composite/ZTK.Composite.h"

// Stores the routines of source Gray16 into the dispatch tables.
void RegisterCompositeGray16(TZTKCompositeRegistrar& registrar);
