#pragma once
// The common base of the brush methods: picks the paint procedure of the brush's category,
// finds the colours, the undo recorder and the stroke's merge kernels, and walks a dab's
// pixels. Every paint procedure walks the same way: row by row over the dab's bounds, the
// mask read at the context's offset, each pixel's value asked of the mask value getter (mask
// times selection). Large dabs are walked in bands of rows on the engine's pool; a pixel
// depends only on itself, so the result is the same as on one thread.

#include "engine/ZTK.Configuration.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.Colors.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.BrushMaskValue.h"
#include "paintcore/Core.PaintCore.OpacityAmounts.h"
#include "paintcore/Core.PaintCore.BrushMethod.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.Context.h"
#include "paintcore/Core.PaintCore.RowBands.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <initializer_list>

class TPaintCoreUndo;

namespace PaintCoreDabWalk {

// The getter for a dab: with the selection's depth when the context carries one.
TPaintCoreBrushMaskValue MaskValueFor(TPaintCoreRendererContext& context);
// The depth of that getter's selection.
TPaintCoreSelectionDepth SelectionDepthFor(TPaintCoreRendererContext& context);
// Raises EPaintCoreArgumentError unless mask is a Gray16 buffer covering the context's bounds.
void CheckMask(const TPaintCoreBuffer& mask, TPaintCoreRendererContext& context);
// 32768 where the mask covers at all, else 0.
inline uint16_t Harden(uint16_t value) { return value > 0 ? 0x8000 : 0; }

// Runs rows.template operator()<D>() with the selection depth of the context, so that the
// walks inline the mask value getter instead of calling it for every pixel.
template <class R>
void ForSelectionDepth(TPaintCoreRendererContext& context, R&& rows) {
  switch (SelectionDepthFor(context)) {
    case TPaintCoreSelectionDepth::Bits8:
      return rows.template operator()<TPaintCoreSelectionDepth::Bits8>();
    case TPaintCoreSelectionDepth::Bits16:
      return rows.template operator()<TPaintCoreSelectionDepth::Bits16>();
    case TPaintCoreSelectionDepth::None:
      return rows.template operator()<TPaintCoreSelectionDepth::None>();
  }
}

// Calls pixel(P& pixel, uint32_t value, int32_t x, int32_t y) for every covered pixel of
// target (the context's pixels or depth) in the span's rows, x and y in layer pixels; with
// harden the mask copy is hardened first. Each band of rows calls its own copy of pixel, so a
// mutable one may keep state from pixel to pixel without sharing it between threads.
template <class P, class F>
void WalkOver(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, TPaintCoreBuffer& target, bool harden,
              F pixel, TRowSpan span = {}) {
  CheckMask(mask, context);
  if (target.IsEmpty()) return;
  const TRect bounds = context.Bounds();
  const TPoint offset = context.Offset();
  TPaintCoreBuffer& selection = context.Selection();
  const int32_t width = static_cast<int32_t>(bounds.Width());
  ForSelectionDepth(context, [&]<TPaintCoreSelectionDepth D>() {
    ForEachRowBand(width, static_cast<int32_t>(bounds.Height()), span, [&](int32_t first, int32_t last) {
      F band = pixel;
      for (int32_t r = first; r < last; ++r) {
        auto* m = reinterpret_cast<uint16_t*>(mask.Pixel(offset.X, offset.Y + r));
        auto* p = reinterpret_cast<P*>(target.Pixel(0, r));
        const uint8_t* s = selection.IsEmpty() ? nullptr : selection.Pixel(0, r);
        for (int32_t c = 0; c < width; ++c) {
          if (harden) m[c] = Harden(m[c]);
          uint16_t value;
          if (PaintCoreMaskValue::Get<D>(s, &m[c], value)) band(p[c], uint32_t(value), bounds.Left + c, bounds.Top + r);
        }
      }
    });
  });
}

template <class P, class F>
void Walk(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, bool harden, F pixel, TRowSpan span = {}) {
  WalkOver<P>(mask, context, context.Pixel(), harden, pixel, span);
}

// The first index from i (at most n) whose amount is not 0, and the first whose amount is 0;
// four amounts at a time where they allow.
inline int32_t SkipZeroAmounts(const uint16_t* amounts, int32_t i, int32_t n) {
  for (uint64_t w; i + 4 <= n; i += 4) {
    std::memcpy(&w, amounts + i, sizeof(w));
    if (w != 0) break;
  }
  while (i < n && amounts[i] == 0) ++i;
  return i;
}
inline int32_t SkipCoveredAmounts(const uint16_t* amounts, int32_t i, int32_t n) {
  for (uint64_t w; i + 4 <= n; i += 4) {
    std::memcpy(&w, amounts + i, sizeof(w));
    // Set where a 16-bit lane is 0 (exact as to whether any is).
    if (((w - 0x0001000100010001u) & ~w & 0x8000800080008000u) != 0) break;
  }
  while (i < n && amounts[i] != 0) ++i;
  return i;
}

// The amounts of the n pixels of the dab's row r from column start into out, as the stretch
// walks find them: amount(value, x, y) of a covered pixel, 0 of another; with Harden the mask
// is hardened first.
template <TPaintCoreSelectionDepth D, bool Harden, class A>
inline void RowAmounts(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, const A& amount, int32_t r,
                       int32_t start, int32_t n, uint16_t* out) {
  uint16_t* m = reinterpret_cast<uint16_t*>(mask.Pixel(context.Offset().X, context.Offset().Y + r)) + start;
  const uint8_t* s = context.Selection().IsEmpty() ? nullptr : context.Selection().Pixel(start, r);
  const int32_t x = context.Bounds().Left + start, y = context.Bounds().Top + r;
  for (int32_t i = 0; i < n; ++i) {
    if constexpr (Harden) m[i] = PaintCoreDabWalk::Harden(m[i]);
    uint16_t value;
    const bool covered = PaintCoreMaskValue::Get<D>(s, m + i, value);
    out[i] = covered ? static_cast<uint16_t>(amount(uint32_t(value), x + i, y)) : uint16_t(0);
  }
}

// Runs rows.template operator()<D, Harden>() with the context's selection depth and harden:
// both are fixed per dab, so that the loop that finds the amounts has no branch of its own
// to take.
template <class R>
void ForDepthAndHardening(TPaintCoreRendererContext& context, bool harden, R&& rows) {
  ForSelectionDepth(context, [&]<TPaintCoreSelectionDepth D>() {
    if (harden) rows.template operator()<D, true>();
    else rows.template operator()<D, false>();
  });
}

// The most pixels of a stretch of WalkRunsAt: rows are walked in chunks of this many.
inline constexpr int32_t RunChunk = 256;

// The walk of Walk in stretches: amount(uint32_t value, int32_t x, int32_t y) of every
// covered pixel (at most 0xFFFF), then run(P* pixels, const uint16_t* amounts, int32_t count,
// int32_t x, int32_t y) for each stretch of a row whose amounts are not 0, (x, y) the layer
// pixel of its first. Pixels with amount 0 are left to nobody, as Walk's callers skip them.
template <class P, class A, class R>
void WalkRunsAt(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, bool harden, A amount, R run,
                TRowSpan span = {}) {
  CheckMask(mask, context);
  TPaintCoreBuffer& target = context.Pixel();
  if (target.IsEmpty()) return;
  const TRect bounds = context.Bounds();
  const int32_t width = static_cast<int32_t>(bounds.Width());
  constexpr int32_t Chunk = RunChunk;
  ForDepthAndHardening(context, harden, [&]<TPaintCoreSelectionDepth D, bool Harden>() {
    ForEachRowBand(width, static_cast<int32_t>(bounds.Height()), span, [&](int32_t first, int32_t last) {
      // A copy of its own, which the stores below cannot touch: the loop keeps it in registers.
      const A bandAmount = amount;
      uint16_t amounts[Chunk];
      for (int32_t r = first; r < last; ++r) {
        auto* p = reinterpret_cast<P*>(target.Pixel(0, r));
        for (int32_t start = 0; start < width; start += Chunk) {
          const int32_t n = std::min(Chunk, width - start);
          RowAmounts<D, Harden>(mask, context, bandAmount, r, start, n, amounts);
          for (int32_t i = SkipZeroAmounts(amounts, 0, n); i < n;) {
            const int32_t j = SkipCoveredAmounts(amounts, i, n);
            run(p + start + i, amounts + i, j - i, bounds.Left + start + i, bounds.Top + r);
            i = SkipZeroAmounts(amounts, j, n);
          }
        }
      }
    });
  });
}

// WalkRunsAt with run(P* pixels, const uint16_t* amounts, int32_t count) alone.
template <class P, class A, class R>
void WalkRuns(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, bool harden, A amount, R run,
              TRowSpan span = {}) {
  WalkRunsAt<P>(
      mask, context, harden, amount,
      [&run](P* pixels, const uint16_t* amounts, int32_t count, int32_t, int32_t) { run(pixels, amounts, count); },
      span);
}

// The most amounts WalkSpans finds before it merges them: whole rows of a dab up to this many
// pixels at once, so that a small dab goes through the kernel in one call.
inline constexpr int32_t SpanChunk = 1024;

// The amount of the plain covering categories: the mask value times the dab's opacity, alike
// for every pixel, so that WalkSpans may find a small dab's amounts in one pass.
struct TOpacityAmount {
  uint16_t Opacity;
  uint32_t operator()(uint32_t value, int32_t, int32_t) const { return (value * uint32_t(Opacity)) >> 15; }
};

// span(pixels, amounts, count) over the n amounts from the first that is not 0 to the last.
template <class P, class S>
inline void MergeCoveredAmounts(P* pixels, const uint16_t* amounts, int32_t n, S& span) {
  const int32_t from = SkipZeroAmounts(amounts, 0, n);
  int32_t to = n;
  while (to > from && amounts[to - 1] == 0) --to;
  if (from < to) span(pixels + from, amounts + from, to - from);
}

// The pixels the vector merge kernels of a format take at once, 1 where the format has none:
// a span of a multiple of this many pixels leaves them no short end to take apart.
template <class P>
inline constexpr int32_t SpanGroupOf = std::is_same_v<P, TColorRGBA8> ? 16 : std::is_same_v<P, TColorRGBA16> ? 8 : 1;
// The most pixels a span runs on past its end.
inline constexpr int32_t SpanRunOn = 15;

// MergeCoveredAmounts for the amounts of a whole dab in the context's own buffer, covered
// from the first amount that is not 0 to the last, whose memory runs on past its pixels: the
// span runs on to a whole number of the format's groups through amounts of 0, which keep
// their pixels, and so at most into the buffer's slack. amounts holds SpanRunOn more than
// covered reaches.
template <class P, class S>
inline void MergeWholeDabAmounts(P* pixels, uint16_t* amounts, PaintCoreOpacityAmounts::TCovered covered, S& span) {
  constexpr int32_t group = SpanGroupOf<P>;
  static_assert(group - 1 <= SpanRunOn && std::size_t(group - 1) * sizeof(P) <= TPaintCoreBuffer::Slack);
  const int32_t from = covered.From, to = covered.To;
  if (from >= to) return;
  const int32_t whole = from + (to - from + group - 1) / group * group;
  // All SpanRunOn of them: a fixed length takes a few stores where the span's own takes a
  // call; those past whole are not read. Two overlapping stores of eight: a fill of fifteen
  // becomes a string store, whose start costs a small dab more than its bytes.
  static_assert(SpanRunOn > 8 && SpanRunOn <= 16);
  constexpr uint16_t zeros[8] = {};
  std::memcpy(amounts + to, zeros, sizeof(zeros));
  std::memcpy(amounts + to + SpanRunOn - 8, zeros, sizeof(zeros));
  span(pixels + from, amounts + from, whole - from);
}

// The walk of WalkRuns in spans: amount(uint32_t value, int32_t x, int32_t y) of every covered
// pixel (at most 0xFFFF), 0 for the others, then span(P* pixels, const uint16_t* amounts,
// int32_t count) from the first amount that is not 0 to the last, in which an amount of 0
// must leave its pixel as it is; once for as many whole rows as SpanChunk holds (a row's
// pixels follow the last one's in the context's buffer), or once for every chunk of a wider
// row.
template <class P, class A, class S>
void WalkSpans(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, bool harden, A amount, S span,
               TRowSpan rowSpan = {}) {
  CheckMask(mask, context);
  TPaintCoreBuffer& target = context.Pixel();
  if (target.IsEmpty()) return;
  const int32_t width = static_cast<int32_t>(context.Bounds().Width());
  if constexpr (std::is_same_v<A, TOpacityAmount>) {
    // Without a selection, a dab whose mask rows follow one another as its pixel rows do
    // finds all its amounts in one pass over the mask: a small dab's rows are too short for
    // a pass each.
    const int64_t n = int64_t(width) * context.Bounds().Height();
    if (rowSpan.All() && n <= SpanChunk && target.Width() == width && mask.Width() == width &&
        context.Offset().X == 0 && context.Selection().IsEmpty()) {
      uint16_t amounts[SpanChunk + SpanRunOn];
      const PaintCoreOpacityAmounts::TCovered covered = PaintCoreOpacityAmounts::Fill(
          reinterpret_cast<uint16_t*>(mask.Pixel(0, context.Offset().Y)), amounts, int32_t(n), amount.Opacity, harden);
      MergeWholeDabAmounts(reinterpret_cast<P*>(target.Data()), amounts, covered, span);
      return;
    }
  }
  const int32_t rowsAtOnce = width <= SpanChunk && target.Width() == width ? SpanChunk / std::max(width, 1) : 1;
  const int32_t chunk = std::min(width, SpanChunk);
  ForDepthAndHardening(context, harden, [&]<TPaintCoreSelectionDepth D, bool Harden>() {
    ForEachRowBand(width, static_cast<int32_t>(context.Bounds().Height()), rowSpan, [&](int32_t first, int32_t last) {
      // A copy of its own, which the stores below cannot touch: the loop keeps it in registers.
      const A bandAmount = amount;
      uint16_t amounts[SpanChunk];
      const auto merge = [&](P* pixels, int32_t n) { MergeCoveredAmounts(pixels, amounts, n, span); };
      // The amount's type first, on its own: the opacity is read only where it has one.
      if constexpr (std::is_same_v<A, TOpacityAmount>) {
        if constexpr (D == TPaintCoreSelectionDepth::None && !Harden) {
          // At full opacity the amounts are the mask's values: the span reads them where they are.
          if (bandAmount.Opacity == 0x8000) {
            const auto values = [&](int32_t start, int32_t r) {
              return reinterpret_cast<const uint16_t*>(mask.Pixel(context.Offset().X + start, context.Offset().Y + r));
            };
            if (rowsAtOnce > 1 && mask.Width() == width && context.Offset().X == 0) {
              for (int32_t r = first; r < last; r += rowsAtOnce)
                MergeCoveredAmounts(reinterpret_cast<P*>(target.Pixel(0, r)), values(0, r),
                                    std::min(rowsAtOnce, last - r) * width, span);
              return;
            }
            for (int32_t r = first; r < last; ++r)
              for (int32_t start = 0; start < width; start += chunk)
                MergeCoveredAmounts(reinterpret_cast<P*>(target.Pixel(start, r)), values(start, r),
                                    std::min(chunk, width - start), span);
            return;
          }
        }
      }
      if (rowsAtOnce > 1) {
        for (int32_t r = first; r < last; r += rowsAtOnce) {
          const int32_t count = std::min(rowsAtOnce, last - r);
          for (int32_t k = 0; k < count; ++k)
            RowAmounts<D, Harden>(mask, context, bandAmount, r + k, 0, width, amounts + k * width);
          merge(reinterpret_cast<P*>(target.Pixel(0, r)), count * width);
        }
        return;
      }
      for (int32_t r = first; r < last; ++r)
        for (int32_t start = 0; start < width; start += chunk) {
          const int32_t n = std::min(chunk, width - start);
          RowAmounts<D, Harden>(mask, context, bandAmount, r, start, n, amounts);
          merge(reinterpret_cast<P*>(target.Pixel(start, r)), n);
        }
    });
  });
}

[[noreturn]] void RaiseUnsupportedFormat(const char* family, TZTKColorFormat format);

// Runs walk.template operator()<P>() with the pixel type of the context's layer format, for
// the four formats the painting kernels know; another raises ENotImplementedError with
// "<family>: <format ordinal>".
template <class W>
void ForLayerFormat(TPaintCoreRendererContext& context, const char* family, W&& walk) {
  switch (context.Pixel().Format()) {
    case TZTKColorFormat::RGB8:
      return walk.template operator()<TColorRGB8>();
    case TZTKColorFormat::RGBA8:
      return walk.template operator()<TColorRGBA8>();
    case TZTKColorFormat::RGB16:
      return walk.template operator()<TColorRGB16>();
    case TZTKColorFormat::RGBA16:
      return walk.template operator()<TColorRGBA16>();
    default:
      if (context.Pixel().IsEmpty()) return;
      RaiseUnsupportedFormat(family, context.Pixel().Format());
  }
}

// The stroke's MergeBlendEx slot of a layer's pixel type.
template <class P>
const TPaintCoreMergeSlot<TColorRGB16, P>& MergeBlendExSlot(const TPaintCoreMergeProcs& procs) {
  if constexpr (std::is_same_v<P, TColorRGB8>) return procs.MergeBlendExRGB8;
  else if constexpr (std::is_same_v<P, TColorRGBA8>) return procs.MergeBlendExRGBA8;
  else if constexpr (std::is_same_v<P, TColorRGB16>) return procs.MergeBlendExRGB16;
  else return procs.MergeBlendExRGBA16;
}

}  // namespace PaintCoreDabWalk

// What the covering categories take of the dab besides its colour: its opacity and the
// paper's grain.
struct TPaintCoreCoveringAmounts {
  uint16_t Opacity;
  uint16_t Grain;
};

class TPaintCoreBrushMethodBase : public TPaintCoreBrushMethod {
public:
  explicit TPaintCoreBrushMethodBase(TPaintCoreRegistry& registry) : TPaintCoreBrushMethod(registry) {}

  // Chooses the paint procedure of the working brush settings' category.
  void PaintStart(TPaintCorePaintData& paintData) override;
  void PaintReady() override;

  // The procedure of the first category with the id; "Soft" for an id the method lacks.
  TPaintCoreRendererPaintProc GetPaintProc(TPaintCoreCategory category) const;
  static bool CategoryIn(TPaintCoreCategory category, std::initializer_list<TPaintCoreCategory> list);

  // The paint colour merged with the mask's value times the opacity; "Flat" hardens the mask.
  void PaintFlat(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context);
  void PaintSoft(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context);

  // The paper's share in the grainy categories, from the grain G and the paper value P (both
  // 0..32768): the grain factor, whether a pixel of value V passes the edge threshold, and
  // the hard value from the paper byte b.
  static uint32_t GrainFactor(uint32_t grain, uint32_t paper);
  static bool EdgePasses(uint32_t grain, uint32_t paper, uint32_t value);
  static uint32_t HardValue(uint32_t grain, uint8_t paperByte, uint32_t value);

protected:
  // The six categories of the covering methods: Flat, Soft, Grainy Flat, Grainy Soft, Grainy
  // Edge and Grainy Hard, each merging color(pixel), or color itself when it is one
  // TColorRGB16, with its amount; in the span's rows.
  template <class C>
  void PaintCovering(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, TPaintCoreCategory category,
                     const char* family, C color, PaintCoreDabWalk::TRowSpan span = {}) {
    PaintCoveringWith(mask, context, category, family, color, {FPaintData->Opacity(), FPaintData->Grain()}, span);
  }
  // The same with the dab's opacity and grain given.
  template <class C>
  void PaintCoveringWith(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, TPaintCoreCategory category,
                         const char* family, C color, TPaintCoreCoveringAmounts amounts,
                         PaintCoreDabWalk::TRowSpan span = {});
  // Merges color(pixel, x, y), or color itself when it is one TColorRGB16, into every covered
  // pixel with amount(value, x, y) through the stroke's MergeBlendEx kernel of the layer
  // format; amount 0 leaves the pixel alone.
  template <class A, class C>
  void MergeDab(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, bool harden, const char* family,
                A amount, C color, PaintCoreDabWalk::TRowSpan span = {});
  // The paint procedure that runs Proc on this method. Proc is fixed at compile time, so the
  // procedure holds this alone, in place, and calls Proc directly.
  template <void (TPaintCoreBrushMethodBase::*Proc)(TPaintCoreBuffer&, TPaintCoreRendererContext&)>
  TPaintCoreRendererPaintProc Bind() {
    return [this](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) { (this->*Proc)(mask, context); };
  }
  // The paper's byte under layer pixel (x, y): the paper lies on the document.
  uint8_t PaperByte(int32_t x, int32_t y) const;

  TPaintCoreColors* FColors = nullptr;
  TPaintCoreUndo* FUndo = nullptr;
  TPaintCoreMergeProcs* FMergeProcs = nullptr;
};

template <class A, class C>
void TPaintCoreBrushMethodBase::MergeDab(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, bool harden,
                                         const char* family, A amount, C color, PaintCoreDabWalk::TRowSpan span) {
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  PaintCoreDabWalk::ForLayerFormat(context, family, [&]<class P>() {
    const auto& slot = PaintCoreDabWalk::MergeBlendExSlot<P>(procs);
    if constexpr (std::is_same_v<C, TColorRGB16>) {
      // One colour for the whole dab: the kernel's span form merges a small dab, or a row of a
      // larger one, in one call.
      PaintCoreDabWalk::WalkSpans<P>(
          mask, context, harden, amount,
          [&](P* pixels, const uint16_t* amounts, int32_t n) { procs.MergeSpan(slot, color, pixels, amounts, n); },
          span);
    } else {
      PaintCoreDabWalk::Walk<P>(
          mask, context, harden,
          [&](P& pixel, uint32_t value, int32_t x, int32_t y) {
            const uint32_t a = amount(value, x, y);
            if (a != 0) procs.Merge(slot, color(pixel, x, y), pixel, static_cast<uint16_t>(a));
          },
          span);
    }
  });
}

template <class C>
void TPaintCoreBrushMethodBase::PaintCoveringWith(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                                  TPaintCoreCategory category, const char* family, C color,
                                                  TPaintCoreCoveringAmounts amounts, PaintCoreDabWalk::TRowSpan span) {
  const uint32_t o = amounts.Opacity, g = amounts.Grain;
  const auto paper = [this](int32_t x, int32_t y) { return uint32_t(Channel8To16[PaperByte(x, y)]); };
  switch (category) {
    case 2:
      return MergeDab(mask, context, true, family, [&](uint32_t v, int32_t x, int32_t y) {
        return (GrainFactor(g, paper(x, y)) * ((v * o) >> 15)) >> 15;
      }, color, span);
    case 3:
      return MergeDab(mask, context, false, family, [&](uint32_t v, int32_t x, int32_t y) {
        return (((GrainFactor(g, paper(x, y)) * v) >> 15) * o) >> 15;
      }, color, span);
    case 4:
      // Every passing pixel gets the full amount: the opacity takes no part.
      return MergeDab(mask, context, false, family, [&](uint32_t v, int32_t x, int32_t y) {
        return EdgePasses(g, paper(x, y), v) ? 0x8000u : 0u;
      }, color, span);
    case 5:
      return MergeDab(mask, context, false, family, [&](uint32_t v, int32_t x, int32_t y) {
        return (HardValue(g, PaperByte(x, y), v) * o) >> 15;
      }, color, span);
    default:
      return MergeDab(mask, context, category == 0, family, PaintCoreDabWalk::TOpacityAmount{uint16_t(o)}, color,
                      span);
  }
}
