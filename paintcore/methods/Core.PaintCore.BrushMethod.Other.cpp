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

struct TFilterKernel {
  int32_t Weights[9];
  int32_t Divisor;
};
constexpr TFilterKernel SharpenKernel{{-1, -1, -1, -1, 16, -1, -1, -1, -1}, 8};
constexpr TFilterKernel BlurKernel{{2, 2, 2, 2, 0, 2, 2, 2, 2}, 16};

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

// Merges the effect e, with the stroke-start alpha a16 for layers with alpha, into pixel.
template <class P>
void MergeEffect(const TPaintCoreMergeProcs& procs, const TColorRGB16& e, uint16_t a16, P& pixel, uint16_t w) {
  if constexpr (std::is_same_v<P, TColorRGB8>) procs.Merge(procs.MergeBlendRGB16OnRGB8, e, pixel, w);
  else if constexpr (std::is_same_v<P, TColorRGB16>) procs.Merge(procs.MergeBlendRGB16OnRGB16, e, pixel, w);
  else if constexpr (std::is_same_v<P, TColorRGBA8>)
    procs.Merge(procs.MergeMixRGBA16OnRGBA8, TColorRGBA16{e.B, e.G, e.R, a16}, pixel, w);
  else procs.Merge(procs.MergeMixRGBA16OnRGBA16, TColorRGBA16{e.B, e.G, e.R, a16}, pixel, w);
}

uint16_t Strength(uint32_t s, uint32_t x, uint32_t o) { return static_cast<uint16_t>(PaintCoreKernels::Lerp16(s, x, o)); }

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
  const auto premultiply = [&]<class P>() {
    auto* p = reinterpret_cast<P*>(buffer.Data());
    const std::size_t count = std::size_t(buffer.Width()) * std::size_t(buffer.Height());
    for (std::size_t i = 0; i < count; ++i) {
      const float factor = sizeof(TChannel<P>) == 1 ? static_cast<float>(p[i].A / 255.0)
                                                    : static_cast<float>(p[i].A) * (1.0f / 32768.0f);
      for (TChannel<P>* c : {&p[i].B, &p[i].G, &p[i].R})
        *c = static_cast<TChannel<P>>(RoundToInt32(double(*c) * double(factor)));
    }
  };
  if (buffer.IsEmpty()) return;
  if (buffer.Format() == TZTKColorFormat::RGBA8) premultiply.template operator()<TColorRGBA8>();
  else if (buffer.Format() == TZTKColorFormat::RGBA16) premultiply.template operator()<TColorRGBA16>();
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
  const TPaintCoreBuffer before = FUndo != nullptr ? FUndo->ReadPixelData(bounds) : TPaintCoreBuffer();
  if (before.IsEmpty()) return;
  const uint32_t o = FPaintData->Opacity();
  const std::vector<uint16_t>& power = category == Darken || category == Lighten ? Power(category, o) : FPower;
  const TColorRGB16 foreground = FColors->ForegroundColor();
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  PaintCoreDabWalk::ForLayerFormat(context, TonalFamily(category), [&]<class P>() {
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
      MergeEffect(procs, Tonal(category, WideColor(s), o, foreground, power), alpha, pixel, w);
    });
  });
}

void TPaintCoreBrushMethodOther::PaintConvolve(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                               TPaintCoreCategory category) {
  PaintCoreDabWalk::CheckMask(mask, context);
  const TRect bounds = context.Bounds();
  TPaintCoreBuffer before = FUndo != nullptr ? FUndo->ReadPixelData(bounds) : TPaintCoreBuffer();
  if (before.IsEmpty()) return;
  PremultiplyAlpha(before);
  const TFilterKernel& kernel = category == Sharpen ? SharpenKernel : BlurKernel;
  const uint32_t o = FPaintData->Opacity();
  const int32_t o8 = Channel16To8[o];
  const bool locked = FPaintData->TransparencyLocked();
  const int32_t lastX = before.Width() - 1, lastY = before.Height() - 1;
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported Convolve", [&]<class P>() {
    using C = TChannel<P>;
    constexpr bool eight = sizeof(C) == 1;
    constexpr int32_t n = ChannelCount<P>;
    constexpr auto full = static_cast<int32_t>(Full<P>);
    PaintCoreDabWalk::Walk<P>(mask, context, false, [&](P& pixel, uint32_t v, int32_t x, int32_t y) {
      const auto w = static_cast<uint16_t>((v * o) >> 15);
      if (w == 0) return;
      const int32_t i = x - bounds.Left, j = y - bounds.Top;
      int32_t sum[4] = {0, 0, 0, 0};
      for (int32_t dy = -1, k = 0; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx, ++k) {
          const C* c = Channels(*reinterpret_cast<const P*>(
              before.Pixel(std::clamp(i + dx, 0, lastX), std::clamp(j + dy, 0, lastY))));
          for (int32_t ch = 0; ch < n; ++ch) sum[ch] += kernel.Weights[k] * int32_t(c[ch]);
        }
      const C* centre = Channels(*reinterpret_cast<const P*>(before.Pixel(i, j)));
      int32_t result[4];
      for (int32_t ch = 0; ch < n; ++ch) {
        const int32_t f = std::clamp(sum[ch] / kernel.Divisor, 0, full), s = centre[ch];
        if constexpr (eight) result[ch] = o8 == 0 ? s : o8 == 255 ? f : (s * 256 + (f - s) * o8) >> 8;
        else result[ch] = Strength(uint32_t(s), uint32_t(f), o);
      }
      uint16_t alpha = 0x8000;
      if constexpr (HasAlpha<P>) {
        const int32_t a = result[3];
        if (a == 0) {
          // Nothing is left to carry a colour; a locked transparency keeps the pixel.
          if (!locked) pixel = P{0, 0, 0, 0};
          return;
        }
        if (a != full) {
          const float factor = float(full) / float(a);
          for (int32_t ch = 0; ch < 3; ++ch)
            result[ch] = std::min(full, RoundToInt32(double(float(result[ch]) * factor)));
        }
        alpha = eight ? Channel8To16[a] : static_cast<uint16_t>(a);
      }
      const auto wide = [](int32_t c) -> uint16_t {
        if constexpr (sizeof(C) == 1) return Channel8To16[c];
        else return static_cast<uint16_t>(c);
      };
      MergeEffect(procs, TColorRGB16{wide(result[0]), wide(result[1]), wide(result[2])}, alpha, pixel, w);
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
