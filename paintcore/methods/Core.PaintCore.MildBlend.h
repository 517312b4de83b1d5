#pragma once
// The mild blend: a pixel moves toward the paint colour capped at the stroke's opacity, mixed
// from the pixel as it was when the stroke began, so overlapping dabs of one stroke never
// build up past that cap.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.Buffer.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

class TPaintCoreRendererContext;
class TPaintCoreUndo;

namespace PaintCoreMildBlend {

// The layer under the dab as the stroke found it, after checking that mask fits the dab;
// empty when there is nothing to paint on.
TPaintCoreBuffer StrokeStartPixels(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                   const TPaintCoreUndo* undo);
// The same into before, in its memory when that is large enough, for a caller that keeps one
// buffer from dab to dab.
void StrokeStartPixels(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, const TPaintCoreUndo* undo,
                       TPaintCoreBuffer& before);

// Merges into pixel, with amount, the paint colour mixed over before (the stroke-start
// pixel) by maxOpacity; both 0..32768. With Inline the kernels are called directly instead of
// through the stroke's slots, which gives the same result where PlainKernels holds.
template <bool Inline, class P>
void MergeBy(const TPaintCoreMergeProcs& procs, const TColorRGB16& paint, uint32_t maxOpacity, const P& before,
             P& pixel, uint16_t amount) {
  const auto merge = [&procs]<auto K>(const auto& slot, const auto& color, auto& target, uint16_t value) {
    if constexpr (Inline) K(color, target, value);
    else procs.Merge(slot, color, target, value);
  };
  const uint32_t m = maxOpacity;
  if constexpr (std::is_same_v<P, TColorRGB8> || std::is_same_v<P, TColorRGB16>) {
    const auto wide = [](auto c) -> uint32_t {
      if constexpr (sizeof(c) == 1) return Channel8To16[c];
      else return c;
    };
    const auto mix = [m](uint32_t c, uint32_t p) -> uint16_t {
      if (m == 0) return static_cast<uint16_t>(p);
      if (m == 0x8000) return static_cast<uint16_t>(c);
      return static_cast<uint16_t>((m * c + (0x8000 - m) * p) >> 15);
    };
    const TColorRGB16 target{mix(paint.B, wide(before.B)), mix(paint.G, wide(before.G)), mix(paint.R, wide(before.R))};
    if constexpr (std::is_same_v<P, TColorRGB8>)
      merge.template operator()<&BlendRGB16OnRGB8>(procs.MergeBlendRGB16OnRGB8, target, pixel, amount);
    else merge.template operator()<&BlendRGB16OnRGB16>(procs.MergeBlendRGB16OnRGB16, target, pixel, amount);
  } else {
    TColorRGBA16 target;
    if constexpr (std::is_same_v<P, TColorRGBA8>)
      target = {Channel8To16[before.B], Channel8To16[before.G], Channel8To16[before.R], Channel8To16[before.A]};
    else target = before;
    merge.template operator()<&BlendRGB16OnRGBA16>(procs.MergeBlendRGB16OnRGBA16, paint, target,
                                                   static_cast<uint16_t>(m));
    if constexpr (std::is_same_v<P, TColorRGBA8>)
      merge.template operator()<&MixRGBA16OnRGBA8>(procs.MergeMixRGBA16OnRGBA8, target, pixel, amount);
    else merge.template operator()<&MixRGBA16OnRGBA16>(procs.MergeMixRGBA16OnRGBA16, target, pixel, amount);
  }
}

// Through the stroke's slots.
template <class P>
void Merge(const TPaintCoreMergeProcs& procs, const TColorRGB16& paint, uint32_t maxOpacity, const P& before,
           P& pixel, uint16_t amount) {
  MergeBy<false>(procs, paint, maxOpacity, before, pixel, amount);
}

// Whether the slots Merge uses for P hold the plain kernels, as without a transparency lock.
template <class P>
bool PlainKernels(const TPaintCoreMergeProcs& procs) {
  using PaintCoreMerge::IsPlain;
  if constexpr (std::is_same_v<P, TColorRGB8>) return IsPlain<&BlendRGB16OnRGB8>(procs.MergeBlendRGB16OnRGB8);
  else if constexpr (std::is_same_v<P, TColorRGB16>) return IsPlain<&BlendRGB16OnRGB16>(procs.MergeBlendRGB16OnRGB16);
  else if constexpr (std::is_same_v<P, TColorRGBA8>)
    return IsPlain<&BlendRGB16OnRGBA16>(procs.MergeBlendRGB16OnRGBA16) &&
           IsPlain<&MixRGBA16OnRGBA8>(procs.MergeMixRGBA16OnRGBA8);
  else
    return IsPlain<&BlendRGB16OnRGBA16>(procs.MergeBlendRGB16OnRGBA16) &&
           IsPlain<&MixRGBA16OnRGBA16>(procs.MergeMixRGBA16OnRGBA16);
}

// Merge for a run of pixels with one paint colour and ceiling: remembers the last pixel's
// inputs and result, so that the many pixels of a dab that start alike (an untouched layer,
// an area one dab already painted) are merged once. Merge depends on nothing else, so the
// result is the same. One per band of rows: it is not shared between threads. With Inline
// it merges through MergeBy<true>, for strokes whose kernels are plain.
template <class P, bool Inline = false>
class TMergeMemo {
public:
  TMergeMemo(const TPaintCoreMergeProcs& procs, const TColorRGB16& paint, uint32_t maxOpacity)
      : FProcs(procs), FPaint(paint), FMaxOpacity(maxOpacity) {}
  void Merge(const P& before, P& pixel, uint16_t amount) {
    if (FValid && amount == FAmount && Same(before, FBefore) && Same(pixel, FPixel)) {
      pixel = FResult;
      return;
    }
    FBefore = before;
    FPixel = pixel;
    FAmount = amount;
    // Merged in a copy that the inline kernels keep in registers: reading the result back from
    // the pixel after their byte-wise stores would stall.
    P result = pixel;
    PaintCoreMildBlend::MergeBy<Inline>(FProcs, FPaint, FMaxOpacity, before, result, amount);
    pixel = result;
    FResult = result;
    FValid = true;
  }
  // Merge for count neighbouring pixels of a row with one amount; the stretches that start
  // as the last merged pixel did take its result without a call to the kernels.
  void MergeRun(const P* before, P* pixels, int32_t count, uint16_t amount) {
    for (int32_t i = 0; i < count; ++i) {
      if (FValid && amount == FAmount) {
        const P b = FBefore, p = FPixel, r = FResult;
        while (i < count && Same(before[i], b) && Same(pixels[i], p)) pixels[i++] = r;
        if (i == count) return;
      }
      Merge(before[i], pixels[i], amount);
    }
  }

private:
  static bool Same(const P& a, const P& b) { return std::memcmp(&a, &b, sizeof(P)) == 0; }

  const TPaintCoreMergeProcs& FProcs;
  TColorRGB16 FPaint;
  uint32_t FMaxOpacity;
  bool FValid = false;
  uint16_t FAmount = 0;
  P FBefore{}, FPixel{}, FResult{};
};

}  // namespace PaintCoreMildBlend
