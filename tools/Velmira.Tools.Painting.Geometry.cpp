/*
 * Measures coordinate differences for the painting tools.
 */
#include "tools/Velmira.Tools.Painting.Geometry.h"

#include "core/Core.Common.h"

#include <cmath>

// Each factor becomes a double before it is multiplied, so large differences cannot overflow
// int64_t.
double PointsDistance(int64_t dx, int64_t dy) { return std::sqrt(double(dx) * double(dx) + double(dy) * double(dy)); }

bool PointsAngle(int32_t dx, int32_t dy, float& angle) { return PointAngle(TPoint{dx, dy}, angle); }
