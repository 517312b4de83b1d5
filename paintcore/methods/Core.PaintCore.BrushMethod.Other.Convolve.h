#pragma once
// The sharpen and blur effects of the Other method, filter and merge in one pass: each pixel of
// a stretch of a dab's row is filtered from the premultiplied stroke-start pixels around it and
// merged into the layer's pixel at once, so that no row of effects is stored and read back and
// no effect is computed where the mask does not cover.
//
// Sharpen is -1 -1 -1 / -1 16 -1 / -1 -1 -1 divided by 8, blur 2 2 2 / 2 0 2 / 2 2 2 divided by
// 16, neighbours past the dab's edge repeating the edge. The effect is weakened by the opacity,
// restored from premultiplied alpha and merged with the stroke's mix kernel of the layer's
// format; with alpha, an effect of alpha 0 clears the pixel unless the transparency is locked.
// On CPUs with AVX2 the RGBA8 stretches go four pixels at a time where the effect and the
// pixel are opaque; the result is the same to the bit as the scalar routine's.

#include "engine/base/ZTK.ColorTypes.h"
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace PaintCoreConvolve {

// The stroke's slot that merges an effect of the Other method into a pixel of type P, and
// its kernel.
template <class P>
const auto& EffectSlot(const TPaintCoreMergeProcs& procs) {
  if constexpr (std::is_same_v<P, TColorRGB8>) return procs.MergeBlendRGB16OnRGB8;
  else if constexpr (std::is_same_v<P, TColorRGB16>) return procs.MergeBlendRGB16OnRGB16;
  else if constexpr (std::is_same_v<P, TColorRGBA8>) return procs.MergeMixRGBA16OnRGBA8;
  else return procs.MergeMixRGBA16OnRGBA16;
}
template <class P>
constexpr auto EffectKernel() {
  if constexpr (std::is_same_v<P, TColorRGB8>) return &BlendRGB16OnRGB8;
  else if constexpr (std::is_same_v<P, TColorRGB16>) return &BlendRGB16OnRGB16;
  else if constexpr (std::is_same_v<P, TColorRGBA8>) return &MixRGBA16OnRGBA8;
  else return &MixRGBA16OnRGBA16;
}

struct TSetup {
  bool Sharpening = false;
  // The stroke's opacity, 0..32768.
  uint32_t Opacity = 0;
  bool Locked = false;
  const TPaintCoreMergeProcs* Procs = nullptr;
};

// The premultiplied stroke-start rows above, at and below a row of the dab (the edge rows
// repeating themselves), Width pixels each.
struct TRows {
  const uint8_t* Up = nullptr;
  const uint8_t* Mid = nullptr;
  const uint8_t* Down = nullptr;
  int32_t Width = 0;
};

// Merges the effects of the dab's columns first .. first + count - 1 of the row into
// pixels[0 .. count - 1] with the amounts, none of which is 0, one pixel after the other.
template <class P>
void Scalar(const TSetup& setup, const TRows& rows, int32_t first, P* pixels, const uint16_t* amounts, int32_t count);

using TRunRGBA8 = void (*)(const TSetup& setup, const TRows& rows, int32_t first, TColorRGBA8* pixels,
                           const uint16_t* amounts, int32_t count);
// The AVX2 routine for RGBA8 layers, or nullptr when the CPU lacks AVX2.
TRunRGBA8 VectorRGBA8();

using TRunMaskRowRGBA8 = void (*)(const TSetup& setup, const TRows& rows, const uint16_t* mask,
                                  TColorRGBA8* pixels);
// The fastest vector routine of the CPU (AVX-512, else AVX2) for a whole row of an RGBA8 dab
// without a selection, or nullptr when the CPU lacks AVX2: the amount of each of the row's
// rows.Width pixels is (mask value x opacity) >> 15, and a pixel whose amount is 0 is left as
// it is. The same pixels as Scalar's over the stretches of amounts that are not 0, without a
// pass of its own to find them.
TRunMaskRowRGBA8 VectorMaskRowRGBA8();
// Every such routine the CPU runs, the fastest first; empty without AVX2.
std::vector<TRunMaskRowRGBA8> VectorMaskRowsRGBA8();

// The fastest routine of the CPU for the layer's pixel type, chosen once.
template <class P>
void Run(const TSetup& setup, const TRows& rows, int32_t first, P* pixels, const uint16_t* amounts, int32_t count);

}  // namespace PaintCoreConvolve
