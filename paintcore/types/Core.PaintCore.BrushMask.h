#pragma once
// Builds a dab mask from brush settings: a Gray16 buffer whose values (0..32768) say how
// strongly each pixel is covered. Round masks are odd-sized, centred on the middle pixel,
// with a radial falloff sampled every quarter pixel from a profile curve; square masks are
// fully covered.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <cstdint>
#include <vector>

struct TPaintCoreMaskExtent {
  int32_t HalfWidth = 0;
  int32_t HalfHeight = 0;
  float Sin = 0;
  float Cos = 1;
};

// Clamps the arguments (size 1..999, hardness 0..100, roundness 1..100, angle 0..360) and
// builds the shape's mask. A shape past Square raises EPaintCoreArgumentError ("Unsupported shape (%d)").
TPaintCoreBuffer BuildBrushMask(TPaintCoreBrushShape shape, uint16_t size, uint8_t hardness, uint8_t roundness,
                                uint16_t angle, TPaintCoreBrushProfile profile);
TPaintCoreBuffer BuildCircleMask(uint16_t size, uint8_t hardness, uint8_t roundness, uint16_t angle,
                                 TPaintCoreBrushProfile profile);
TPaintCoreBuffer BuildSquareMask(uint16_t size);
// The falloff every quarter pixel from the centre, smoothed over one pixel.
std::vector<uint16_t> BuildProfileTable(uint16_t size, uint8_t hardness, TPaintCoreBrushProfile profile);
// The half sides of the box around the ellipse of size squashed by squash and turned by
// angle degrees, each at least 2.
TPaintCoreMaskExtent GetMaskExtent(uint16_t size, float squash, uint16_t angle);
// The profile curve at x, the normalised distance raised to the hardness exponent.
double BrushProfileValue(TPaintCoreBrushProfile profile, double x);
