#pragma once
// The per-pixel merge kernels of the brush methods and the per-stroke choice among them.
// Every kernel merges one colour into one pixel in place with a value (coverage) on the
// colour's scale: 0..32768 for 16-bit colours, 0..255 for 8-bit ones. The base kernels are
// pure functions; the per-stroke slots live in a TPaintCoreMergeProcs that each stroke or tool
// operation owns, so that operations on different threads never share them.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/composite/ZTK.ChannelOperations8.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "engine/composite/ZTK.CompositeKernels.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <cstdint>
#include <type_traits>

// What the per-stroke kernels read besides their arguments: the stroke's merge opacity, read
// anew for every pixel so that a change between dabs takes effect at once.
struct TPaintCoreMergeContext {
  static constexpr uint16_t FullOpacity = 0x8000;
  const uint16_t* StrokeOpacity = &FullOpacityValue;
  static const uint16_t FullOpacityValue;
};

namespace PaintCoreKernels {

inline uint32_t Lerp16(uint32_t p, uint32_t c, uint32_t w) { return (p * 32768u + (c - p) * w) >> 15; }
inline uint16_t To16(uint8_t v) { return Channel8To16[v]; }
inline uint8_t To8(uint32_t v) { return Channel16To8[v & 0xFFFF]; }

template <class S, class D>
inline void EngineBlend(const typename S::Pixel& c, typename D::Pixel& p, uint16_t v) {
  TBlendKernel<S, D>::Apply(c, p, static_cast<typename D::Channels::Wide>(v));
}

// 16-bit colour onto an 8-bit pixel: widened, merged in 16 bits, narrowed.
inline void RGB16OnRGBA16Over(const TColorRGB16& c, TColorRGBA16& p, uint32_t v) {
  if (v == 0x8000 || p.A == 0) {
    p = {c.B, c.G, c.R, static_cast<uint16_t>(v)};
    return;
  }
  uint32_t t = v;
  if (p.A != 0x8000) {
    t = (v << 15) / (v + (((0x8000u - v) * p.A) >> 15));
    p.A = static_cast<uint16_t>(p.A + (((0x8000u - p.A) * v) >> 15));
  }
  p.B = static_cast<uint16_t>(Lerp16(p.B, c.B, t));
  p.G = static_cast<uint16_t>(Lerp16(p.G, c.G, t));
  p.R = static_cast<uint16_t>(Lerp16(p.R, c.R, t));
}

}  // namespace PaintCoreKernels

// Base kernels.
inline void BlendRGB16OnRGB16(const TColorRGB16& c, TColorRGB16& p, uint16_t v) {
  PaintCoreKernels::EngineBlend<TRGB16Format, TRGB16Format>(c, p, v);
}
inline void BlendRGB16OnRGBA16(const TColorRGB16& c, TColorRGBA16& p, uint16_t v) {
  PaintCoreKernels::EngineBlend<TRGB16Format, TRGBA16Format>(c, p, v);
}
inline void BlendRGBA16OnRGB16(const TColorRGBA16& c, TColorRGB16& p, uint16_t v) {
  PaintCoreKernels::EngineBlend<TRGBA16Format, TRGB16Format>(c, p, v);
}
inline void BlendRGBA16OnRGBA16(const TColorRGBA16& c, TColorRGBA16& p, uint16_t v) {
  PaintCoreKernels::EngineBlend<TRGBA16Format, TRGBA16Format>(c, p, v);
}
inline void BlendRGB8OnRGB8(const TColorRGB8& c, TColorRGB8& p, uint16_t v) {
  PaintCoreKernels::EngineBlend<TRGB8Format, TRGB8Format>(c, p, v);
}
inline void BlendRGB8OnRGBA8(const TColorRGB8& c, TColorRGBA8& p, uint16_t v) {
  PaintCoreKernels::EngineBlend<TRGB8Format, TRGBA8Format>(c, p, v);
}
inline void BlendRGBA8OnRGBA8(const TColorRGBA8& c, TColorRGBA8& p, uint16_t v) {
  PaintCoreKernels::EngineBlend<TRGBA8Format, TRGBA8Format>(c, p, v);
}

namespace PaintCoreKernels {

// An RGB8 pixel moved towards a 16-bit colour by weight w, in 16 bits.
inline void LerpRGB8(const TColorRGB16& c, TColorRGB8& p, uint32_t w) {
  if (w == 0) return;
  if (w == 0x8000) {
    p = {To8(c.B), To8(c.G), To8(c.R)};
    return;
  }
  p = {To8(Lerp16(To16(p.B), c.B, w)), To8(Lerp16(To16(p.G), c.G, w)), To8(Lerp16(To16(p.R), c.R, w))};
}

inline void OverRGBA8(const TColorRGB16& c, TColorRGBA8& p, uint32_t v) {
  // Shortcuts with the results of the widened path: no coverage leaves a visible pixel as it
  // is (the 8-16-8 round trip is exact), full coverage or a transparent pixel takes the colour.
  if (v == 0 && p.A != 0) return;
  if (v == 0x8000 || p.A == 0) {
    p = {To8(c.B), To8(c.G), To8(c.R), To8(v)};
    return;
  }
  TColorRGBA16 wide{To16(p.B), To16(p.G), To16(p.R), To16(p.A)};
  RGB16OnRGBA16Over(c, wide, v);
  p = {To8(wide.B), To8(wide.G), To8(wide.R), To8(wide.A)};
}

}  // namespace PaintCoreKernels

inline void BlendRGB16OnRGB8(const TColorRGB16& c, TColorRGB8& p, uint16_t v) { PaintCoreKernels::LerpRGB8(c, p, v); }

inline void BlendRGB16OnRGBA8(const TColorRGB16& c, TColorRGBA8& p, uint16_t v) { PaintCoreKernels::OverRGBA8(c, p, v); }

inline void BlendRGBA16OnRGB8(const TColorRGBA16& c, TColorRGB8& p, uint16_t v) {
  PaintCoreKernels::LerpRGB8({c.B, c.G, c.R}, p, v == 0x8000 ? c.A : (uint32_t(c.A) * v) >> 15);
}

inline void BlendRGBA16OnRGBA8(const TColorRGBA16& c, TColorRGBA8& p, uint16_t v) {
  if (c.A == 0 || v == 0) return;
  PaintCoreKernels::OverRGBA8({c.B, c.G, c.R}, p, v == 0x8000 ? c.A : (uint32_t(c.A) * v) >> 15);
}

// Paint mixing: the alpha-weighted average of pixel and colour.
inline void MixRGBA16OnRGBA16(const TColorRGBA16& c, TColorRGBA16& p, uint16_t v) {
  if (c.A == 0) return;
  const uint64_t wd = uint64_t(0x8000u - v) * p.A, ws = uint64_t(v) * c.A, sum = wd + ws;
  if (sum == 0) return;
  p.B = static_cast<uint16_t>((p.B * wd + c.B * ws) / sum);
  p.G = static_cast<uint16_t>((p.G * wd + c.G * ws) / sum);
  p.R = static_cast<uint16_t>((p.R * wd + c.R * ws) / sum);
  p.A = static_cast<uint16_t>(sum >> 15);
}

inline void MixRGBA16OnRGBA8(const TColorRGBA16& c, TColorRGBA8& p, uint16_t v) {
  using PaintCoreKernels::To8;
  const uint32_t a = To8(c.A);
  if (a == 0) return;
  const uint32_t q = To8(v);
  if (p.A == 255 && a == 255) {
    // Both opaque: the weights are 255 times (256 - q) and (q + 1), which sum to 255 x 257,
    // so each quotient is the plain one over 257 and the alpha stays 255.
    p.B = static_cast<uint8_t>((p.B * (256 - q) + To8(c.B) * (q + 1)) / 257);
    p.G = static_cast<uint8_t>((p.G * (256 - q) + To8(c.G) * (q + 1)) / 257);
    p.R = static_cast<uint8_t>((p.R * (256 - q) + To8(c.R) * (q + 1)) / 257);
    return;
  }
  const uint32_t wd = (256 - q) * p.A, ws = (q + 1) * a, sum = wd + ws;
  if (sum == 0) return;
  p.B = static_cast<uint8_t>((p.B * wd + To8(c.B) * ws) / sum);
  p.G = static_cast<uint8_t>((p.G * wd + To8(c.G) * ws) / sum);
  p.R = static_cast<uint8_t>((p.R * wd + To8(c.R) * ws) / sum);
  p.A = static_cast<uint8_t>(sum >> 8);
}

// Impasto merge: full value copies the slopes and keeps the depth; a colour without depth
// changes nothing.
inline void BlendImpasto16(const TColorImp16& c, TColorImp16& p, uint16_t v) {
  if (v == 0 || c.M == 0) return;
  if (v >= 0x8000) {
    p.X = c.X;
    p.Y = c.Y;
    return;
  }
  const uint32_t w = v, rest = 0x8000u - v;
  p.X = static_cast<uint16_t>((w * c.X + rest * p.X) >> 15);
  p.Y = static_cast<uint16_t>((w * c.Y + rest * p.Y) >> 15);
  p.M = static_cast<uint16_t>((w * c.M + rest * p.M) >> 15);
}

inline void BlendImpasto8(const TColorImp8& c, TColorImp8& p, uint16_t v) {
  if (v == 0 || c.M == 0) return;
  if (v >= 255) {
    p.X = c.X;
    p.Y = c.Y;
    return;
  }
  const uint32_t w = v, rest = 255u - v;
  p.X = MulDiv255Table[w * c.X + rest * p.X];
  p.Y = MulDiv255Table[w * c.Y + rest * p.Y];
  p.M = MulDiv255Table[w * c.M + rest * p.M];
}

// A per-stroke kernel: the context, the colour, the pixel and the value.
template <class C, class P>
using TPaintCoreMergeKernel = void (*)(const TPaintCoreMergeContext& context, const C& color, P& pixel, uint16_t value);
// Its run form: one colour merged into count pixels, each with its own value.
template <class C, class P>
using TPaintCoreMergeRun = void (*)(const TPaintCoreMergeContext& context, const C& color, P* pixels,
                                    const uint16_t* values, int32_t count);

template <class C, class P>
struct TPaintCoreMergeSlot {
  TPaintCoreMergeKernel<C, P> Pixel = nullptr;
  TPaintCoreMergeRun<C, P> Run = nullptr;
  // The run form in which a value of 0 leaves its pixel as it is: one call covers stretches
  // and the gaps between them.
  TPaintCoreMergeRun<C, P> Span = nullptr;
  explicit operator bool() const { return Pixel != nullptr; }
};

// Turns one kernel into the pixel and run forms of a slot, with or without the keep-alpha
// wrapper of a transparency-locked layer. The kernel is a template argument, so the run
// forms call it inline.
namespace PaintCoreMerge {

template <class P>
inline constexpr bool HasAlpha = requires(P p) { p.A; };

template <class F>
struct TKernelTraits;
template <class C, class P>
struct TKernelTraits<void (*)(const TPaintCoreMergeContext&, const C&, P&, uint16_t)> {
  using Color = C;
  using Pixel = P;
};
template <class C, class P>
struct TKernelTraits<void (*)(const C&, P&, uint16_t)> {
  using Color = C;
  using Pixel = P;
};
template <auto K>
using TColorOf = typename TKernelTraits<decltype(K)>::Color;
template <auto K>
using TPixelOf = typename TKernelTraits<decltype(K)>::Pixel;

template <auto K>
inline void Call(const TPaintCoreMergeContext& context, const TColorOf<K>& c, TPixelOf<K>& p, uint16_t v) {
  if constexpr (std::is_invocable_v<decltype(K), const TPaintCoreMergeContext&, const TColorOf<K>&, TPixelOf<K>&,
                                    uint16_t>)
    K(context, c, p, v);
  else
    K(c, p, v);
}

template <auto K>
void Pixel(const TPaintCoreMergeContext& context, const TColorOf<K>& c, TPixelOf<K>& p, uint16_t v) {
  Call<K>(context, c, p, v);
}

template <auto K>
void Run(const TPaintCoreMergeContext& context, const TColorOf<K>& c, TPixelOf<K>* p, const uint16_t* v, int32_t n) {
  for (int32_t i = 0; i < n; ++i) Call<K>(context, c, p[i], v[i]);
}

template <auto K>
void Span(const TPaintCoreMergeContext& context, const TColorOf<K>& c, TPixelOf<K>* p, const uint16_t* v, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (v[i] != 0) Call<K>(context, c, p[i], v[i]);
}

// Transparency lock: a transparent pixel stays untouched, any other keeps its alpha.
template <auto K>
inline void KeepAlpha(const TPaintCoreMergeContext& context, const TColorOf<K>& c, TPixelOf<K>& p, uint16_t v) {
  const auto alpha = p.A;
  if (alpha == 0) return;
  Call<K>(context, c, p, v);
  p.A = alpha;
}

template <auto K>
void KeepAlphaPixel(const TPaintCoreMergeContext& context, const TColorOf<K>& c, TPixelOf<K>& p, uint16_t v) {
  KeepAlpha<K>(context, c, p, v);
}

template <auto K>
void KeepAlphaRun(const TPaintCoreMergeContext& context, const TColorOf<K>& c, TPixelOf<K>* p, const uint16_t* v,
                  int32_t n) {
  for (int32_t i = 0; i < n; ++i) KeepAlpha<K>(context, c, p[i], v[i]);
}

template <auto K>
void KeepAlphaSpan(const TPaintCoreMergeContext& context, const TColorOf<K>& c, TPixelOf<K>* p, const uint16_t* v,
                   int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (v[i] != 0) KeepAlpha<K>(context, c, p[i], v[i]);
}

// Whether a slot holds kernel K's plain form (no keep-alpha wrapper): a walk may then call K
// inline instead of through the slot.
template <auto K>
bool IsPlain(const TPaintCoreMergeSlot<TColorOf<K>, TPixelOf<K>>& slot) {
  return slot.Pixel == &Pixel<K>;
}

template <auto K>
constexpr TPaintCoreMergeSlot<TColorOf<K>, TPixelOf<K>> Slot(bool keepAlpha) {
  if constexpr (HasAlpha<TPixelOf<K>>)
    if (keepAlpha) return {&KeepAlphaPixel<K>, &KeepAlphaRun<K>, &KeepAlphaSpan<K>};
  return {&Pixel<K>, &Run<K>, &Span<K>};
}

}  // namespace PaintCoreMerge

// The per-stroke slots of one painting or fill operation.
class TPaintCoreMergeProcs {
public:
  // Every slot empty: a slot is used only after Select.
  TPaintCoreMergeProcs() = default;

  // The stroke's merge opacity, read while the stroke runs; it must outlive the stroke.
  void SetupStrokeAttributes(const uint16_t& strokeOpacity) { FContext.StrokeOpacity = &strokeOpacity; }
  // Fills the slots for a layer with or without transparency lock and the stroke attribute.
  // An attribute past the list takes None.
  void Select(bool lockTransparency, TPaintCoreStrokeAttribute attribute);
  const TPaintCoreMergeContext& Context() const { return FContext; }

  TPaintCoreMergeSlot<TColorRGB16, TColorRGB16> MergeBlendRGB16OnRGB16;
  TPaintCoreMergeSlot<TColorRGB16, TColorRGBA16> MergeBlendRGB16OnRGBA16;
  TPaintCoreMergeSlot<TColorRGBA16, TColorRGBA16> MergeBlendRGBA16OnRGBA16;
  TPaintCoreMergeSlot<TColorRGB16, TColorRGB8> MergeBlendRGB16OnRGB8;
  TPaintCoreMergeSlot<TColorRGBA16, TColorRGBA8> MergeBlendRGBA16OnRGBA8;
  TPaintCoreMergeSlot<TColorRGBA8, TColorRGBA8> MergeBlendRGBA8OnRGBA8;
  TPaintCoreMergeSlot<TColorRGBA16, TColorRGBA16> MergeMixRGBA16OnRGBA16;
  TPaintCoreMergeSlot<TColorRGBA16, TColorRGBA8> MergeMixRGBA16OnRGBA8;
  TPaintCoreMergeSlot<TColorRGB16, TColorRGB16> MergeBlendExRGB16;
  TPaintCoreMergeSlot<TColorRGB16, TColorRGBA16> MergeBlendExRGBA16;
  TPaintCoreMergeSlot<TColorRGB16, TColorRGB8> MergeBlendExRGB8;
  TPaintCoreMergeSlot<TColorRGB16, TColorRGBA8> MergeBlendExRGBA8;

  template <class C, class P>
  void Merge(const TPaintCoreMergeSlot<C, P>& slot, const C& color, P& pixel, uint16_t value) const {
    slot.Pixel(FContext, color, pixel, value);
  }
  template <class C, class P>
  void MergeRun(const TPaintCoreMergeSlot<C, P>& slot, const C& color, P* pixels, const uint16_t* values,
                int32_t count) const {
    slot.Run(FContext, color, pixels, values, count);
  }
  template <class C, class P>
  void MergeSpan(const TPaintCoreMergeSlot<C, P>& slot, const C& color, P* pixels, const uint16_t* values,
                 int32_t count) const {
    slot.Span(FContext, color, pixels, values, count);
  }

private:
  TPaintCoreMergeContext FContext;
};

// Brush methods merge only into these layer formats; any other raises ENotImplementedError
// with "Unsupported MergeBlendEx: %d" (the format's ordinal).
void CheckMergeBlendExFormat(TZTKColorFormat format);
