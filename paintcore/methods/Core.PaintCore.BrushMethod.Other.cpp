#include "paintcore/methods/Core.PaintCore.BrushMethod.Other.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.Undo.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Other.Convolve.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

constexpr std::array<uint16_t, 32769> BuildAddContrastTable() {
  std::array<uint16_t, 32769> table{};
  for (int64_t i = 0; i <= 32768; ++i) {
    const double v = double(i - 16384) * 1.39215087 + 16384;
    if (v <= 0) continue;
    // Halves to even; v is positive here, so truncation is the floor.
    auto n = static_cast<int64_t>(v);
    const double fraction = v - double(n);
    if (fraction > 0.5 || (fraction == 0.5 && (n & 1) != 0)) ++n;
    table[std::size_t(i)] = static_cast<uint16_t>(std::min<int64_t>(n, 32768));
  }
  return table;
}

template <class P>
inline constexpr bool HasAlpha = PaintCoreMerge::HasAlpha<P>;
template <class P>
using TChannel = decltype(P::B);
template <class P>
TColorRGB16 WideColor(const P& p) {
  if constexpr (sizeof(TChannel<P>) == 1) return {Channel8To16[p.B], Channel8To16[p.G], Channel8To16[p.R]};
  else return {p.B, p.G, p.R};
}

// Whether the stroke merges effects with the plain kernel (no transparency lock), which the
// walks then call inline instead of through the slot.
template <class P>
bool PlainEffectMerge(const TPaintCoreMergeProcs& procs) {
  return PaintCoreMerge::IsPlain<PaintCoreConvolve::EffectKernel<P>()>(PaintCoreConvolve::EffectSlot<P>(procs));
}

// Merges the effect e, with the stroke-start alpha a16 for layers with alpha, into pixel;
// plain as PlainEffectMerge gives it.
template <class P>
void MergeEffect(const TPaintCoreMergeProcs& procs, bool plain, const TColorRGB16& e, uint16_t a16, P& pixel,
                 uint16_t w) {
  if constexpr (HasAlpha<P>) {
    const TColorRGBA16 c{e.B, e.G, e.R, a16};
    if (plain) PaintCoreConvolve::EffectKernel<P>()(c, pixel, w);
    else procs.Merge(PaintCoreConvolve::EffectSlot<P>(procs), c, pixel, w);
  } else {
    if (plain) PaintCoreConvolve::EffectKernel<P>()(e, pixel, w);
    else procs.Merge(PaintCoreConvolve::EffectSlot<P>(procs), e, pixel, w);
  }
}

uint16_t Strength(uint32_t s, uint32_t x, uint32_t o) { return static_cast<uint16_t>(PaintCoreKernels::Lerp16(s, x, o)); }

// Round(c x (a / 255)), the factor in single precision: the 8-bit channel c premultiplied
// by the alpha a, at [a x 256 + c].
const std::array<uint8_t, 65536>& Premultiplied8() {
  static const std::array<uint8_t, 65536> table = [] {
    std::array<uint8_t, 65536> t{};
    for (int32_t a = 0; a < 256; ++a) {
      const auto factor = static_cast<float>(a / 255.0);
      for (int32_t c = 0; c < 256; ++c)
        t[std::size_t(a) * 256 + std::size_t(c)] = static_cast<uint8_t>(RoundToInt32(double(c) * double(factor)));
    }
    return t;
  }();
  return table;
}

// Whether all n RGBA8 pixels from p on are opaque.
bool OpaquePixelsRGBA8(const uint8_t* p, int32_t n) {
  uint32_t alphas = 0xFF000000u;
  for (int32_t i = 0; i < n; ++i) {
    uint32_t pixel;
    std::memcpy(&pixel, p + std::size_t(i) * 4, sizeof(pixel));
    alphas &= pixel;
  }
  return (alphas & 0xFF000000u) == 0xFF000000u;
}

#if defined(__x86_64__) || defined(__i386__)
// The same sixteen pixels at a time in two chains, so that the loads, not one chain of ands,
// set the pace: every stroke-start row of a dab is looked at before it is filtered.
__attribute__((target("avx2"))) bool OpaquePixelsRGBA8AVX2(const uint8_t* p, int32_t n) {
  __m256i a = _mm256_set1_epi32(-1), b = a;
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) {
    a = _mm256_and_si256(a, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + std::size_t(i) * 4)));
    b = _mm256_and_si256(b, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + std::size_t(i) * 4 + 32)));
  }
  const __m256i alphas = _mm256_and_si256(_mm256_and_si256(a, b), _mm256_set1_epi32(int32_t(0xFF000000u)));
  return _mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, _mm256_set1_epi32(int32_t(0xFF000000u)))) == -1 &&
         OpaquePixelsRGBA8(p + std::size_t(i) * 4, n - i);
}

// And thirty-two at a time with AVX-512.
__attribute__((target("avx512f"))) bool OpaquePixelsRGBA8AVX512(const uint8_t* p, int32_t n) {
  __m512i a = _mm512_set1_epi32(-1), b = a;
  int32_t i = 0;
  for (; i + 32 <= n; i += 32) {
    a = _mm512_and_si512(a, _mm512_loadu_si512(p + std::size_t(i) * 4));
    b = _mm512_and_si512(b, _mm512_loadu_si512(p + std::size_t(i) * 4 + 64));
  }
  const __m512i alpha = _mm512_set1_epi32(int32_t(0xFF000000u));
  return _mm512_cmpneq_epi32_mask(_mm512_and_si512(_mm512_and_si512(a, b), alpha), alpha) == 0 &&
         OpaquePixelsRGBA8(p + std::size_t(i) * 4, n - i);
}
#endif

// Whether every pixel of the rows first .. last - 1 of an RGBA8 buffer is opaque: the rows
// follow one another, so they are looked at in one run.
bool OpaqueRowsRGBA8(const TPaintCoreBuffer& buffer, int32_t first, int32_t last) {
  const uint8_t* p = buffer.Pixel(0, first);
  const auto n = static_cast<int32_t>(int64_t(last - first) * buffer.Width());
#if defined(__x86_64__) || defined(__i386__)
  static const bool avx512 = __builtin_cpu_supports("avx512f");
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx512) return OpaquePixelsRGBA8AVX512(p, n);
  if (avx2) return OpaquePixelsRGBA8AVX2(p, n);
#endif
  return OpaquePixelsRGBA8(p, n);
}

bool OpaqueRowRGBA8(const TPaintCoreBuffer& buffer, int32_t y) { return OpaqueRowsRGBA8(buffer, y, y + 1); }

// PremultiplyAlpha of the rows first .. last - 1, on the calling thread.
void PremultiplyRows(TPaintCoreBuffer& buffer, int32_t first, int32_t last) {
  const int32_t width = buffer.Width();
  if (buffer.Format() == TZTKColorFormat::RGBA8) {
    // A band of opaque rows, the common case, is one run of loads and no call per row.
    if (first < last && OpaqueRowsRGBA8(buffer, first, last)) return;
    const std::array<uint8_t, 65536>& premultiplied = Premultiplied8();
    for (int32_t y = first; y < last; ++y) {
      if (OpaqueRowRGBA8(buffer, y)) continue;
      auto* p = reinterpret_cast<TColorRGBA8*>(buffer.Pixel(0, y));
      for (int32_t i = 0; i < width; ++i) {
        if (p[i].A == 255) continue;
        const uint8_t* row = &premultiplied[std::size_t(p[i].A) << 8];
        p[i].B = row[p[i].B];
        p[i].G = row[p[i].G];
        p[i].R = row[p[i].R];
      }
    }
  } else if (buffer.Format() == TZTKColorFormat::RGBA16) {
    for (int32_t y = first; y < last; ++y) {
      auto* p = reinterpret_cast<TColorRGBA16*>(buffer.Pixel(0, y));
      for (int32_t i = 0; i < width; ++i) {
        if (p[i].A == 0x8000) continue;
        const float factor = static_cast<float>(p[i].A) * (1.0f / 32768.0f);
        for (uint16_t* c : {&p[i].B, &p[i].G, &p[i].R})
          *c = static_cast<uint16_t>(RoundToInt32(double(*c) * double(factor)));
      }
    }
  }
}

const char* TonalFamily(TPaintCoreCategory category) {
  switch (category) {
    case TPaintCoreBrushMethodOther::Darken:
      return "Unsupported Darken";
    case TPaintCoreBrushMethodOther::Lighten:
      return "Unsupported Lighten";
    case TPaintCoreBrushMethodOther::Difference:
      return "Unsupported Difference";
    case TPaintCoreBrushMethodOther::ReduceSaturation:
      return "Unsupported Desaturate";
    default:
      return "Unsupported Contrast";
  }
}

}  // namespace

constinit const std::array<uint16_t, 32769> AddContrastTable = BuildAddContrastTable();

TPaintCoreBrushMethodOther::TPaintCoreBrushMethodOther(TPaintCoreRegistry& registry)
    : TPaintCoreBrushMethodBase(registry) {
  for (TPaintCoreCategory category = Darken; category <= AddContrast; ++category) {
    if (category == Sharpen || category == Blur) {
      AddCategory(
          category,
          [this, category](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
            PaintConvolve(mask, context, category);
          },
          [this, category](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, int32_t first, int32_t last) {
            PaintConvolveBand(mask, context, category, first, last);
          });
      continue;
    }
    AddCategory(category, [this, category](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
      if (category == AddGrain) PaintAddGrain(mask, context);
      else PaintTonal(mask, context, category);
    });
  }
}

TPaintCoreFeatures TPaintCoreBrushMethodOther::GetFeatures(TPaintCoreFeatures defaults,
                                                           TPaintCoreCategory category) const {
  using enum TPaintCoreFeature;
  for (TPaintCoreFeature f : {Grain, Resat, Bleed, ColorVariation, StrokeAttribute, PickupUnderlaying, GrainExpression,
                              StrokeAttributeExpression, BleedExpression, ResatExpression})
    defaults.Exclude(f);
  if (category == AddGrain)
    for (TPaintCoreFeature f : {Grain, StrokeAttribute, StrokeAttributeExpression}) defaults.Include(f);
  return defaults;
}

void TPaintCoreBrushMethodOther::PremultiplyAlpha(TPaintCoreBuffer& buffer) {
  if (buffer.IsEmpty()) return;
  int32_t top = 0;
  if (buffer.Format() == TZTKColorFormat::RGBA8) {
    // Full alpha multiplies by exactly 1. Opaque rows, the common case, need only one pass
    // over whole pixels: the rows up to the first with another alpha are passed on this
    // thread, and a dab of opaque pixels goes to the pool not at all.
    while (top < buffer.Height() && OpaqueRowRGBA8(buffer, top)) ++top;
  } else if (buffer.Format() != TZTKColorFormat::RGBA16) {
    return;
  }
  // Every pixel on its own: rows run in bands on the pool.
  PaintCoreDabWalk::ForEachRowBand(buffer.Width(), buffer.Height() - top, [&](int32_t first, int32_t last) {
    PremultiplyRows(buffer, top + first, top + last);
  });
}

std::vector<uint16_t> TPaintCoreBrushMethodOther::PowerTable(TPaintCoreCategory category, uint32_t o) {
  const float opacity = static_cast<float>(o) / 32768.0f;
  const float gamma = o == 0 ? 1.0f : category == Darken ? 1.0f + opacity * 0.333333f : 1.0f / (1.0f + opacity);
  std::vector<uint16_t> table(32769);
  for (std::size_t s = 0; s < table.size(); ++s)
    table[s] = static_cast<uint16_t>(
        std::clamp(RoundToInt32(std::pow(double(s) / 32768.0, double(gamma)) * 32768.0), 0, 0x8000));
  return table;
}

const std::vector<uint16_t>& TPaintCoreBrushMethodOther::Power(TPaintCoreCategory category, uint32_t o) {
  if (FPowerKey != std::make_pair(category, o)) {
    FPower = PowerTable(category, o);
    FPowerKey = std::make_pair(category, o);
  }
  return FPower;
}

TColorRGB16 TPaintCoreBrushMethodOther::Tonal(TPaintCoreCategory category, const TColorRGB16& s, uint32_t o,
                                              const TColorRGB16& foreground, const std::vector<uint16_t>& power) {
  switch (category) {
    case Darken:
    case Lighten:
      return {power[s.B], power[s.G], power[s.R]};
    case Difference: {
      const auto minus = [](uint32_t c, uint32_t f) { return c > f ? c - f : 0u; };
      return {Strength(s.B, minus(s.B, foreground.B), o), Strength(s.G, minus(s.G, foreground.G), o),
              Strength(s.R, minus(s.R, foreground.R), o)};
    }
    case ReduceSaturation: {
      const uint32_t x = (3277u * s.R + 19661u * s.G + 9830u * s.B) >> 15;
      return {Strength(s.B, x, o), Strength(s.G, x, o), Strength(s.R, x, o)};
    }
    default:
      return {Strength(s.B, AddContrastTable[s.B], o), Strength(s.G, AddContrastTable[s.G], o),
              Strength(s.R, AddContrastTable[s.R], o)};
  }
}

void TPaintCoreBrushMethodOther::PaintTonal(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                            TPaintCoreCategory category) {
  PaintCoreDabWalk::CheckMask(mask, context);
  const TRect bounds = context.Bounds();
  if (FUndo == nullptr) return;
  FUndo->ReadPixelData(bounds, FBefore);
  const TPaintCoreBuffer& before = FBefore;
  if (before.IsEmpty()) return;
  const uint32_t o = FPaintData->Opacity();
  const std::vector<uint16_t>& power = category == Darken || category == Lighten ? Power(category, o) : FPower;
  const TColorRGB16 foreground = FColors->ForegroundColor();
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  PaintCoreDabWalk::ForLayerFormat(context, TonalFamily(category), [&]<class P>() {
    const bool plain = PlainEffectMerge<P>(procs);
    PaintCoreDabWalk::Walk<P>(mask, context, false, [&](P& pixel, uint32_t v, int32_t x, int32_t y) {
      const auto w = static_cast<uint16_t>((v * o) >> 15);
      if (w == 0) return;
      const P& s = *reinterpret_cast<const P*>(before.Pixel(x - bounds.Left, y - bounds.Top));
      uint16_t alpha = 0x8000;
      if constexpr (HasAlpha<P>) {
        if (s.A == 0) return;
        if constexpr (sizeof(TChannel<P>) == 1) alpha = Channel8To16[s.A];
        else alpha = s.A;
      }
      MergeEffect(procs, plain, Tonal(category, WideColor(s), o, foreground, power), alpha, pixel, w);
    });
  });
}

void TPaintCoreBrushMethodOther::PaintConvolve(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                               TPaintCoreCategory category) {
  PaintCoreDabWalk::CheckMask(mask, context);
  if (FUndo == nullptr) return;
  FUndo->ReadPixelData(context.Bounds(), FBefore);
  if (FBefore.IsEmpty()) return;
  PremultiplyAlpha(FBefore);
  ConvolveRows(mask, context, category, FBefore, 0, {});
}

void TPaintCoreBrushMethodOther::PaintConvolveBand(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                                   TPaintCoreCategory category, int32_t first, int32_t last) {
  PaintCoreDabWalk::CheckMask(mask, context);
  const TRect bounds = context.Bounds();
  const TRect& dab = context.DabBounds();
  if (FUndo == nullptr || first >= last) return;
  // The band's own stroke-start rows and the row above and below them that its filter reaches
  // inside the dab, premultiplied on this thread: the other bands run beside it. Each thread
  // keeps its buffer from band to band for its memory. Rows are the dab's from here on.
  const auto shift = static_cast<int32_t>(bounds.Top - dab.Top);
  const int32_t top = std::max(shift + first - 1, 0);
  const auto bottom = static_cast<int32_t>(std::min<int64_t>(int64_t(shift) + last + 1, dab.Height()));
  thread_local TPaintCoreBuffer before;
  FUndo->ReadPixelData({bounds.Left, dab.Top + top, bounds.Right, dab.Top + bottom}, before);
  if (before.IsEmpty()) return;
  PremultiplyRows(before, 0, before.Height());
  ConvolveRows(mask, context, category, before, top, {first, last});
}

void TPaintCoreBrushMethodOther::ConvolveRows(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                              TPaintCoreCategory category, const TPaintCoreBuffer& before,
                                              int32_t beforeTop, PaintCoreDabWalk::TRowSpan span) {
  const TRect bounds = context.Bounds();
  const uint32_t o = FPaintData->Opacity();
  const PaintCoreConvolve::TSetup setup{category == Sharpen, o, FPaintData->TransparencyLocked(), FMergeProcs};
  // The filter's rows stop at the dab's first and last, also for a band of the dab; row j of
  // the context is the dab's row shift + j.
  const TRect& dab = context.DabBounds();
  const auto shift = static_cast<int32_t>(bounds.Top - dab.Top);
  const auto lastRow = static_cast<int32_t>(dab.Height() - 1);
  const auto row = [&](int32_t d) { return before.Pixel(0, d - beforeTop); };
  const auto rowsAt = [&](int32_t j) {
    const int32_t d = shift + j;
    return PaintCoreConvolve::TRows{row(std::max(d - 1, 0)), row(d), row(std::min(d + 1, lastRow)), before.Width()};
  };
  static const PaintCoreConvolve::TRunMaskRowRGBA8 maskRow = PaintCoreConvolve::VectorMaskRowRGBA8();
  TPaintCoreBuffer& target = context.Pixel();
  if (maskRow != nullptr && !target.IsEmpty() && target.Format() == TZTKColorFormat::RGBA8 &&
      context.Selection().IsEmpty()) {
    // Whole rows at once: the amounts come from the mask row inside the routine, which passes
    // over the pixels it does not cover.
    const TPoint offset = context.Offset();
    PaintCoreDabWalk::ForEachRowBand(before.Width(), static_cast<int32_t>(bounds.Height()), span,
                                     [&](int32_t first, int32_t last) {
                                       for (int32_t j = first; j < last; ++j)
                                         maskRow(setup, rowsAt(j),
                                                 reinterpret_cast<const uint16_t*>(mask.Pixel(offset.X, offset.Y + j)),
                                                 reinterpret_cast<TColorRGBA8*>(target.Pixel(0, j)));
                                     });
    return;
  }
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported Convolve", [&]<class P>() {
    // Each covered stretch of a row is filtered and merged in one pass.
    PaintCoreDabWalk::WalkRunsAt<P>(
        mask, context, false, [o](uint32_t v, int32_t, int32_t) { return (v * o) >> 15; },
        [&](P* pixels, const uint16_t* amounts, int32_t count, int32_t x, int32_t y) {
          PaintCoreConvolve::Run<P>(setup, rowsAt(y - bounds.Top), x - bounds.Left, pixels, amounts, count);
        },
        span);
  });
}

void TPaintCoreBrushMethodOther::PaintAddGrain(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
  const uint32_t o = FPaintData->Opacity();
  const TColorRGB16 black{0, 0, 0};
  MergeDab(mask, context, false, "Unsupported MergeBlendEx", [&](uint32_t v, int32_t x, int32_t y) {
    const uint32_t k = Channel8To16[std::clamp(int32_t(PaperByte(x, y)) - 110, 0, 255)];
    return (((k * v) >> 15) * o) >> 15;
  }, [black](const auto&, auto...) { return black; });
}
