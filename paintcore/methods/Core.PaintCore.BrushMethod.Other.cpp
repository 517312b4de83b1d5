#include "paintcore/methods/Core.PaintCore.BrushMethod.Other.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.Undo.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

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
inline constexpr int32_t ChannelCount = HasAlpha<P> ? 4 : 3;
template <class P>
inline constexpr uint32_t Full = sizeof(TChannel<P>) == 1 ? 255u : 0x8000u;

// The channels of a pixel in memory order B, G, R (, A).
template <class P>
const TChannel<P>* Channels(const P& p) {
  static_assert(sizeof(P) == ChannelCount<P> * sizeof(TChannel<P>));
  return reinterpret_cast<const TChannel<P>*>(&p);
}
template <class P>
TChannel<P>* Channels(P& p) {
  return reinterpret_cast<TChannel<P>*>(&p);
}

template <class P>
TColorRGB16 WideColor(const P& p) {
  if constexpr (sizeof(TChannel<P>) == 1) return {Channel8To16[p.B], Channel8To16[p.G], Channel8To16[p.R]};
  else return {p.B, p.G, p.R};
}

// The stroke's slot that merges an effect into a pixel of type P, and its kernel.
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

// Whether the stroke merges effects with the plain kernel (no transparency lock), which the
// walks then call inline instead of through the slot.
template <class P>
bool PlainEffectMerge(const TPaintCoreMergeProcs& procs) {
  return PaintCoreMerge::IsPlain<EffectKernel<P>()>(EffectSlot<P>(procs));
}

// Merges the effect e, with the stroke-start alpha a16 for layers with alpha, into pixel;
// plain as PlainEffectMerge gives it.
template <class P>
void MergeEffect(const TPaintCoreMergeProcs& procs, bool plain, const TColorRGB16& e, uint16_t a16, P& pixel,
                 uint16_t w) {
  if constexpr (HasAlpha<P>) {
    const TColorRGBA16 c{e.B, e.G, e.R, a16};
    if (plain) EffectKernel<P>()(c, pixel, w);
    else procs.Merge(EffectSlot<P>(procs), c, pixel, w);
  } else {
    if (plain) EffectKernel<P>()(e, pixel, w);
    else procs.Merge(EffectSlot<P>(procs), e, pixel, w);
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

// The smaller of 255 and Round(c x (255 / a)), the factor and product in single precision:
// the premultiplied 8-bit channel c of alpha a (1..254) restored, at [a x 256 + c].
const std::array<uint8_t, 65536>& Unpremultiplied8() {
  static const std::array<uint8_t, 65536> table = [] {
    std::array<uint8_t, 65536> t{};
    for (int32_t a = 1; a < 255; ++a) {
      const float factor = 255.0f / float(a);
      for (int32_t c = 0; c < 256; ++c)
        t[std::size_t(a) * 256 + std::size_t(c)] =
            static_cast<uint8_t>(std::min(255, RoundToInt32(double(float(c) * factor))));
    }
    return t;
  }();
  return table;
}

// The sharpen (-1 -1 -1 / -1 16 -1 / -1 -1 -1, divided by 8) or blur (2 2 2 / 2 0 2 / 2 2 2,
// divided by 16) effect of the rows first..last of the premultiplied stroke-start pixels,
// neighbours past the edge repeating the edge. Both kernels weigh the eight neighbours alike,
// so a row needs only the sums of its columns of three: the eight are the nine less the
// centre. The sums are never negative where the division is not clamped to 0 anyway, so a
// shift divides as the truncation would. An effect is ready to merge, 16 bits per channel;
// with alpha, an alpha of 0 clears the pixel instead (without, the alpha is full).
template <class P, bool Sharpening>
void FilterRows(const TPaintCoreBuffer& before, int32_t first, int32_t last, uint32_t o, TColorRGBA16* effects) {
  using C = TChannel<P>;
  constexpr bool eight = sizeof(C) == 1;
  constexpr int32_t n = ChannelCount<P>;
  constexpr auto full = static_cast<int32_t>(Full<P>);
  const int32_t width = before.Width(), lastY = before.Height() - 1, count = width * n;
  const int32_t o8 = Channel16To8[o];
  std::vector<int32_t> columns(static_cast<std::size_t>(count)), filtered(static_cast<std::size_t>(count));
  for (int32_t j = first; j < last; ++j) {
    const auto* up = reinterpret_cast<const C*>(before.Pixel(0, std::max(j - 1, 0)));
    const auto* mid = reinterpret_cast<const C*>(before.Pixel(0, j));
    const auto* down = reinterpret_cast<const C*>(before.Pixel(0, std::min(j + 1, lastY)));
    int32_t* sums = columns.data();
    int32_t* out = filtered.data();
    for (int32_t k = 0; k < count; ++k) sums[k] = int32_t(up[k]) + int32_t(mid[k]) + int32_t(down[k]);
    const auto filter = [&](int32_t k, int32_t left, int32_t right) {
      const int32_t around = left + sums[k] + right - int32_t(mid[k]);
      const int32_t f = Sharpening ? (16 * int32_t(mid[k]) - around) >> 3 : around >> 3;
      out[k] = std::clamp(f, 0, full);
    };
    // The first and last pixels repeat themselves as their outer neighbours; the loop between
    // them has no edges to test.
    const int32_t inner = std::max(n, count - n);
    for (int32_t k = 0; k < std::min(n, count); ++k) filter(k, sums[k], k + n < count ? sums[k + n] : sums[k]);
    for (int32_t k = n; k < count - n; ++k) filter(k, sums[k - n], sums[k + n]);
    for (int32_t k = inner; k < count; ++k) filter(k, sums[k - n], sums[k]);
    TColorRGBA16* e = effects + std::size_t(j) * std::size_t(width);
    for (int32_t i = 0; i < width; ++i) {
      int32_t result[4];
      for (int32_t ch = 0; ch < n; ++ch) {
        const int32_t s = mid[i * n + ch], f = out[i * n + ch];
        if constexpr (eight) result[ch] = o8 == 0 ? s : o8 == 255 ? f : (s * 256 + (f - s) * o8) >> 8;
        else result[ch] = Strength(uint32_t(s), uint32_t(f), o);
      }
      const auto wide = [](int32_t c) -> uint16_t {
        if constexpr (eight) return Channel8To16[c];
        else return static_cast<uint16_t>(c);
      };
      if constexpr (PaintCoreMerge::HasAlpha<P>) {
        const int32_t a = result[3];
        if (a == 0) {
          e[i] = {0, 0, 0, 0};
          continue;
        }
        if (a != full) {
          if constexpr (eight) {
            const uint8_t* restore = &Unpremultiplied8()[std::size_t(a) << 8];
            for (int32_t ch = 0; ch < 3; ++ch) result[ch] = restore[result[ch]];
          } else {
            const float factor = float(full) / float(a);
            for (int32_t ch = 0; ch < 3; ++ch)
              result[ch] = std::min(full, RoundToInt32(double(float(result[ch]) * factor)));
          }
        }
        e[i] = {wide(result[0]), wide(result[1]), wide(result[2]), wide(a)};
      } else {
        e[i] = {wide(result[0]), wide(result[1]), wide(result[2]), 0x8000};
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
    AddCategory(category, [this, category](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
      if (category == Sharpen || category == Blur) PaintConvolve(mask, context, category);
      else if (category == AddGrain) PaintAddGrain(mask, context);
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
  const int32_t width = buffer.Width();
  // Every pixel on its own: rows run in bands on the pool.
  if (buffer.Format() == TZTKColorFormat::RGBA8) {
    const std::array<uint8_t, 65536>& premultiplied = Premultiplied8();
    PaintCoreDabWalk::ForEachRowBand(width, buffer.Height(), [&](int32_t first, int32_t last) {
      for (int32_t y = first; y < last; ++y) {
        auto* p = reinterpret_cast<TColorRGBA8*>(buffer.Pixel(0, y));
        for (int32_t i = 0; i < width; ++i) {
          // Full alpha multiplies by exactly 1.
          if (p[i].A == 255) continue;
          const uint8_t* row = &premultiplied[std::size_t(p[i].A) << 8];
          p[i].B = row[p[i].B];
          p[i].G = row[p[i].G];
          p[i].R = row[p[i].R];
        }
      }
    });
  } else if (buffer.Format() == TZTKColorFormat::RGBA16) {
    PaintCoreDabWalk::ForEachRowBand(width, buffer.Height(), [&](int32_t first, int32_t last) {
      for (int32_t y = first; y < last; ++y) {
        auto* p = reinterpret_cast<TColorRGBA16*>(buffer.Pixel(0, y));
        for (int32_t i = 0; i < width; ++i) {
          if (p[i].A == 0x8000) continue;
          const float factor = static_cast<float>(p[i].A) * (1.0f / 32768.0f);
          for (uint16_t* c : {&p[i].B, &p[i].G, &p[i].R})
            *c = static_cast<uint16_t>(RoundToInt32(double(*c) * double(factor)));
        }
      }
    });
  }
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
  const TRect bounds = context.Bounds();
  if (FUndo == nullptr) return;
  FUndo->ReadPixelData(bounds, FBefore);
  TPaintCoreBuffer& before = FBefore;
  if (before.IsEmpty()) return;
  PremultiplyAlpha(before);
  const uint32_t o = FPaintData->Opacity();
  const bool locked = FPaintData->TransparencyLocked();
  const int32_t width = before.Width();
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported Convolve", [&]<class P>() {
    // The effect of every pixel of the dab first, a whole row at a time; then only the
    // merge is left for the pixels the mask covers. The memory is kept from dab to dab.
    const std::size_t count = std::size_t(width) * std::size_t(before.Height());
    if (FEffects.size() < count) FEffects.resize(count);
    TColorRGBA16* effects = FEffects.data();
    const bool plain = PlainEffectMerge<P>(procs);
    PaintCoreDabWalk::ForEachRowBand(width, before.Height(), [&](int32_t first, int32_t last) {
      if (category == Sharpen) FilterRows<P, true>(before, first, last, o, effects);
      else FilterRows<P, false>(before, first, last, o, effects);
    });
    PaintCoreDabWalk::Walk<P>(mask, context, false, [&](P& pixel, uint32_t v, int32_t x, int32_t y) {
      const auto w = static_cast<uint16_t>((v * o) >> 15);
      if (w == 0) return;
      const TColorRGBA16& e = effects[std::size_t(y - bounds.Top) * std::size_t(width) + std::size_t(x - bounds.Left)];
      if constexpr (HasAlpha<P>) {
        if (e.A == 0) {
          // Nothing is left to carry a colour; a locked transparency keeps the pixel.
          if (!locked) pixel = P{0, 0, 0, 0};
          return;
        }
        MergeEffect(procs, plain, TColorRGB16{e.B, e.G, e.R}, e.A, pixel, w);
      } else {
        MergeEffect(procs, plain, TColorRGB16{e.B, e.G, e.R}, 0x8000, pixel, w);
      }
    });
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
