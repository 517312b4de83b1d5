#pragma once
// Rounding of floating-point coordinates to integers, halves to even, safe for any value: a
// location read from a file may hold anything, and converting an out-of-range float to an
// integer is undefined.

#include "engine/ZTK.Types.h"

#include <cstdint>

// The nearest integer, limited to the 32-bit range first; NaN gives 0.
int32_t RoundCoordinate(double value);
// Each side rounded separately.
TRect RoundRect(const TFloatRect& rect);
