#pragma once
// A paper's adjustments applied to its grey pixels: contrast and brightness through one table
// of 256 values, inversion, then scaling, as painting lays the paper under the strokes.

#include "paintcore/Core.PaintCore.Buffer.h"

#include <cstdint>

// The adjusted paper; takes over raw's memory, which it keeps unless the paper is scaled. A
// scale that is not finite or not above 0 leaves the size as it is. Raw must be Gray8.
TPaintCoreBuffer ApplyPaperAdjustments(TPaintCoreBuffer raw, float scale, int16_t contrast, int16_t brightness,
                                       bool invert);
