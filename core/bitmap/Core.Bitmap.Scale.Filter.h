#pragma once
// The six resampling filters: kernel values and radii, in single precision.

#include <cstdint>

enum class TBitmapScaleQuality : uint8_t { Nearest = 0, Linear = 1, Cosine = 2, Spline = 3, Lanczos = 4, Mitchell = 5 };

// K(x) of a distance x in source pixels.
float ScaleFilterKernel(TBitmapScaleQuality quality, float x);
// The distance beyond which K is 0.
int ScaleFilterRadius(TBitmapScaleQuality quality);
