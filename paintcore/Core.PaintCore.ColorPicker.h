#pragma once
// The average colour of a square of a bitmap, as a brush picks up the paint under it.

#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

class TZTKBitmap;

// Averages columns clamp(x - radius) .. clamp(x + radius) - 1 and the same rows (the clamped
// end excluded), each channel on the 16-bit scale and not weighted by alpha; transparent
// pixels do not count. False, with transparent black, when nothing was counted (also on a
// bitmap one pixel wide or high).
bool PaintCoreSampleAverageColor(const TZTKBitmap& bitmap, int32_t x, int32_t y, int32_t radius, TColorRGBA16& color);
