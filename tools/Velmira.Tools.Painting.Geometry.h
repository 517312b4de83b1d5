#pragma once
// The distance and angle helpers of the painting tools' estimates, on plain coordinates so
// that they mix with the engine's geometry types.

#include <cstdint>

// The Euclidean length of (dx, dy).
double PointsDistance(int64_t dx, int64_t dy);
// The program's point angle of (dx, dy) in degrees; false, angle untouched, on an axis.
bool PointsAngle(int32_t dx, int32_t dy, float& angle);
