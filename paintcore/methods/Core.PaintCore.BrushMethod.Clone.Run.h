#pragma once
// The merge of the clone method for a stretch of a dab's row: each pixel takes its source
// colour, as the clone source read it for the row, with its amount through the stroke's blend
// kernel of the layer's format. On CPUs with AVX2 the RGBA8 stretches go eight pixels at a
// time where the source and the pixel are opaque; the result is the same to the bit as the
// scalar routine's.

#include "engine/base/ZTK.ColorTypes.h"
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.Clone.h"

#include <cstdint>
#include <type_traits>

namespace PaintCoreCloneRun {

using TRowPixel = TPaintCoreClone::TRowPixel;

// The stroke's slot that merges a source colour into a pixel of type P, and its kernel.
template <class P>
const auto& CloneSlot(const TPaintCoreMergeProcs& procs) {
  if constexpr (std::is_same_v<P, TColorRGBA8>) return procs.MergeBlendRGBA16OnRGBA8;
  else if constexpr (std::is_same_v<P, TColorRGBA16>) return procs.MergeBlendRGBA16OnRGBA16;
  else if constexpr (std::is_same_v<P, TColorRGB8>) return procs.MergeBlendRGB16OnRGB8;
  else return procs.MergeBlendRGB16OnRGB16;
}
template <class P>
constexpr auto CloneKernel() {
  if constexpr (std::is_same_v<P, TColorRGBA8>) return &BlendRGBA16OnRGBA8;
  else if constexpr (std::is_same_v<P, TColorRGBA16>) return &BlendRGBA16OnRGBA16;
  else if constexpr (std::is_same_v<P, TColorRGB8>) return &BlendRGB16OnRGB8;
  else return &BlendRGB16OnRGB16;
}

// Merges colors[i] of kind kinds[i] into pixels[i] with amounts[i] (1..32768) for i below
// count, one pixel after the other: a pixel without source is left alone; on a layer with
// alpha a kept pixel merges transparency, without alpha a translucent source is first laid
// over the pixel.
template <class P>
void Scalar(const TPaintCoreMergeProcs& procs, const TColorRGBA16* colors, const TRowPixel* kinds, P* pixels,
            const uint16_t* amounts, int32_t count);

using TRunRGBA8 = void (*)(const TPaintCoreMergeProcs& procs, const TColorRGBA16* colors, const TRowPixel* kinds,
                           TColorRGBA8* pixels, const uint16_t* amounts, int32_t count);
// The AVX2 routine for RGBA8 layers, or nullptr when the CPU lacks AVX2.
TRunRGBA8 VectorRGBA8();

// The fastest routine of the CPU for the layer's pixel type, chosen once.
template <class P>
void Run(const TPaintCoreMergeProcs& procs, const TColorRGBA16* colors, const TRowPixel* kinds, P* pixels,
         const uint16_t* amounts, int32_t count);

// Run on an RGBA8 layer from source pixels as an RGBA8 source stores them, read in place
// instead of widened into colours first: the same as Run of the colours ReadRow makes of them
// (each channel widened, of kind Translucent).
void ScalarFromRGBA8(const TPaintCoreMergeProcs& procs, const TColorRGBA8* sources, TColorRGBA8* pixels,
                     const uint16_t* amounts, int32_t count);
using TRunFromRGBA8 = void (*)(const TPaintCoreMergeProcs& procs, const TColorRGBA8* sources, TColorRGBA8* pixels,
                               const uint16_t* amounts, int32_t count);
// Its AVX2 routine, or nullptr when the CPU lacks AVX2.
TRunFromRGBA8 VectorFromRGBA8();
// The fastest of the two, chosen once.
void RunFromRGBA8(const TPaintCoreMergeProcs& procs, const TColorRGBA8* sources, TColorRGBA8* pixels,
                  const uint16_t* amounts, int32_t count);

// A whole row of a dab in the common case, an RGBA8 source over an RGBA8 layer without
// selection or grain, its amounts found on the way instead of stored first: each mask value
// v (with harden made 32768 where it is not 0, and stored so) gives the amount (v x o) >> 15
// in its low 16 bits, and a pixel of amount 0 is left as it is. The same as RunFromRGBA8 of
// each stretch of amounts that are not 0.
using TRowFromRGBA8 = void (*)(const TPaintCoreMergeProcs& procs, const TColorRGBA8* sources, TColorRGBA8* pixels,
                               uint16_t* mask, uint32_t opacity, bool harden, int32_t count);
// Its AVX2 routine, or nullptr when the CPU lacks AVX2.
TRowFromRGBA8 RowVectorFromRGBA8();

}  // namespace PaintCoreCloneRun
