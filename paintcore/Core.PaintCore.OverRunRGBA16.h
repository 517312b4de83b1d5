#pragma once
// The run form of the plain blend of one RGB16 colour onto RGBA16 pixels, the kernel under
// most strokes on 16-bit layers: each pixel p[i] takes the colour with value v[i] exactly as
// BlendRGB16OnRGBA16 does. On CPUs with AVX2 and FMA sixteen pixels are blended at a time, with
// AVX-512 sixteen in wider lanes; the result is the same to the bit as the scalar routine's,
// which serves the other CPUs.
// The span form leaves a pixel whose value is 0 as it is, so that one call covers the
// stretches of a row or of a small dab and the gaps between them.

#include "engine/base/ZTK.ColorTypes.h"
#include "paintcore/Core.PaintCore.OverRunRoutines.h"

#include <cstdint>

namespace PaintCoreOverRunRGBA16 {

using TRunProc = TOverRunRoutines<TColorRGBA16>::TProc;

// One pixel after the other through BlendRGB16OnRGBA16.
void Scalar(const TColorRGB16& color, TColorRGBA16* pixels, const uint16_t* values, int32_t count);
// The same for the pixels whose value is not 0.
void ScalarSpan(const TColorRGB16& color, TColorRGBA16* pixels, const uint16_t* values, int32_t count);
// The routines of this processor, found once.
const TOverRunRoutines<TColorRGBA16>& Routines();
// The fastest routines of the CPU, chosen once.
void Run(const TColorRGB16& color, TColorRGBA16* pixels, const uint16_t* values, int32_t count);
void Span(const TColorRGB16& color, TColorRGBA16* pixels, const uint16_t* values, int32_t count);

}  // namespace PaintCoreOverRunRGBA16
