#pragma once
// The shape tool's line with Shift held: snapped to the nearest horizontal, vertical or
// 45-degree direction.

#include "engine/base/ZTK.Types.h"

#include <cstdint>

// The direction of an angle in whole degrees (clockwise from the x axis, y downwards): the first
// range that holds it, ends included: 23-68 is 7, 68-113 6, 113-158 5, 158-203 3, 203-248 0,
// 248-293 1, 293-337 2, anything else 4. 3 and 4 are horizontal, 1 and 6 vertical, the rest
// diagonal.
int32_t LineDirection(int32_t angle);
// The rounded angle of (dx, dy) from 0 to 360 as LineDirection takes it; 0 when either is 0.
int32_t LineAngle(int64_t dx, int64_t dy);
// r from its start (left, top) to its end (right, bottom) snapped: horizontal keeps the top,
// vertical the left, diagonal makes the height the absolute width, in the drag's vertical sense.
TRect ConstrainLine(const TRect& r);
