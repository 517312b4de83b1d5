#pragma once
// What a brush variant holds when its file says nothing: its input settings and the captured
// brush it paints with.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"

// Not continuous, rate 100, no drift, smoothing 50.
TBrushVariantInput DefaultBrushInput();
// The standard captured brush {8A27FBBA-82D8-4DDD-8DE5-144E7B837B0C}, without a name.
TBrushVariantPresets DefaultCapturedReference();
