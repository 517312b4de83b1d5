#pragma once
// The run form of the plain blend of one RGB16 colour onto RGBA8 pixels, the kernel under
// most strokes on 8-bit layers: each pixel p[i] takes the colour with value v[i] exactly as
// BlendRGB16OnRGBA8 does. On CPUs with AVX2 and FMA sixteen pixels are blended at a time, with
// AVX-512 (VBMI among it) thirty-two; the result is the same to the bit as the scalar
// routine's, which serves the other CPUs.
// The span form leaves a pixel whose value is 0 as it is, so that one call covers the
// stretches of a row or of a small dab and the gaps between them.

#include "engine/base/ZTK.ColorTypes.h"
#include "paintcore/Core.PaintCore.OverRunRoutines.h"

#include <cstdint>

namespace PaintCoreOverRunRGBA8 {

using TRunProc = TOverRunRoutines<TColorRGBA8>::TProc;

// One pixel after the other through BlendRGB16OnRGBA8.
void Scalar(const TColorRGB16& color, TColorRGBA8* pixels, const uint16_t* values, int32_t count);
// The same for the pixels whose value is not 0.
void ScalarSpan(const TColorRGB16& color, TColorRGBA8* pixels, const uint16_t* values, int32_t count);
// The routines of this processor, found once (the AVX-512 ones need VBMI as well).
const TOverRunRoutines<TColorRGBA8>& Routines();
// The fastest routines of the CPU, chosen once.
void Run(const TColorRGB16& color, TColorRGBA8* pixels, const uint16_t* values, int32_t count);
void Span(const TColorRGB16& color, TColorRGBA8* pixels, const uint16_t* values, int32_t count);

}  // namespace PaintCoreOverRunRGBA8
