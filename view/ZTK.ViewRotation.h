#pragma once
// The turns of a rotated view: the angle as the view keeps it, the turn of a rectangle about
// a centre, and the margin the turned image needs beyond its unturned size.

#include "engine/ZTK.Transformation.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

// The remainder of value divided by 360, with the sign of value (-359 .. 359).
int32_t NormalizeViewAngle(int32_t value);

// Rebuilds transformation as a turn by angle degrees about centre of the source rectangle
// (0, 0, width, height), and prepares it. A positive angle turns counter-clockwise on a
// y-down screen forwards, so Transform, which maps backwards, turns clockwise.
void BuildTurn(TZTKAffineTransformation& transformation, float width, float height, TFloatPoint centre, float angle);

// The margin per side that a width x height image shown at scale needs when turned by
// angle: half the growth of its bounding box, negative where the turned image is narrower.
// (0, 0) at 0, 180 and 360 degrees, without measuring. Uses transformation for measuring.
TPoint RotationOversize(TZTKAffineTransformation& transformation, int32_t width, int32_t height, float scale,
                        int32_t angle);
