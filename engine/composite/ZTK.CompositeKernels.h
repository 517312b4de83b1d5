#pragma once
// The compositing routines as kernels over a source and a destination pixel format, and the
// templates that turn a kernel into the pixel and line entries of the dispatch tables.
// A kernel's Apply combines one pixel with the master alpha already in the destination's scale;
// flags that do not change within a run are decided once, before the loop.

#include "engine/composite/ZTK.CompositeHelper.h"

#include <cstring>
#include <type_traits>
#include <utility>

// Every kernel computes in the destination's channel width (D::Channels).
template <class S, class D, TZTKBlendMode M>
struct TKernel {
  using Source = S;
  using Dest = D;
  static constexpr TZTKBlendMode Mode = M;
  static constexpr bool BlockCopy = false;
};

// The master alpha in the destination's scale: 8-bit sources use the low byte of M only.
template <class S, class D>
typename D::Channels::Wide WorkingMaster(uint16_t m) {
  using SC = typename S::Channels;
  const typename SC::Wide source = std::is_same_v<SC, TChannel8> ? (m & 0xFF) : m;
  return ConvertChannel<typename D::Channels, SC>(source);
}

// Format conversion: colour converted channel by channel; onto grey the source's grey, averaged
// in the source's scale, and 0 for a transparent source.
template <class S, class D>
struct TRawKernel : TKernel<S, D, TZTKBlendMode::Raw> {
  using C = typename D::Channels;
  static constexpr bool BlockCopy = std::is_same_v<S, D>;
  template <class TM>
  static void Apply(const typename S::Pixel& f, typename D::Pixel& b, TM) {
    if constexpr (BlockCopy) {
      b = f;
    } else if constexpr (D::IsGray) {
      const auto c = Load<S>(f);
      b = static_cast<typename C::Channel>(S::HasAlpha && c.A == 0 ? 0 : ConvertChannel<C, typename S::Channels>(Grey(c)));
    } else {
      const TColour<C> c = Convert<C>(Load<S>(f));
      StoreColour(b, c);
      if constexpr (D::HasAlpha) b.A = static_cast<typename C::Channel>(c.A);
    }
  }
};

// Straight-alpha source-over. An opaque source covers with the master alpha alone; a source
// with alpha covers with sa when the master is full and with (sa·m) >> Shift otherwise.
template <class S, class D>
struct TBlendKernel : TKernel<S, D, TZTKBlendMode::Blend> {
  using C = typename D::Channels;
  template <class TM>
  static void Apply(const typename S::Pixel& f, typename D::Pixel& b, TM m) {
    const TColour<C> c = Convert<C>(Load<S>(f));
    typename C::Wide ca = m;
    if constexpr (S::HasAlpha) {
      if (c.A == 0) return;
      ca = m == C::Full ? c.A : (c.A * m) >> C::Shift;
    }
    if constexpr (D::HasAlpha) Over<C>(b, c, ca);
    else if constexpr (D::IsGray) OpaqueGrey<C>(b, Grey(c), ca);
    else Opaque<C>(b, c, ca);
  }
};

// Blend of a source whose colour is premultiplied by its alpha.
template <class S, class D>
struct TBlendPreMultKernel : TKernel<S, D, TZTKBlendMode::BlendPreMult> {
  static_assert(std::is_same_v<S, TRGBA8Format>);
  template <class TM>
  static void Apply(const TColorRGBA8& f, typename D::Pixel& b, TM m) {
    const uint32_t a = f.A;
    const TColorRGBA8 straight{UnpremultiplyTable[f.B * 256u + a], UnpremultiplyTable[f.G * 256u + a],
                               UnpremultiplyTable[f.R * 256u + a], f.A};
    TBlendKernel<S, D>::Apply(straight, b, m);
  }
};

// A separable mode: coverage (sa·m) >> Shift onto alpha destinations, floor(sa·m / Full) with
// the destination taken as opaque otherwise.
template <class S, class D, TZTKBlendMode Mode>
struct TSeparableKernel : TKernel<S, D, Mode> {
  using C = typename D::Channels;
  template <class TM>
  static void Apply(const typename S::Pixel& f, typename D::Pixel& b, TM m) {
    const TColour<C> c = Convert<C>(Load<S>(f));
    if (c.A == 0) return;
    if constexpr (D::HasAlpha) SeparableOver<C, Mode>(b, c, (c.A * m) >> C::Shift);
    else SeparableColour<C, Mode>(b, c, C::MulDivFull(c.A, m), C::Full);
  }
};

template <TZTKBlendMode Mode>
constexpr TExchangeHSL ExchangeOf() {
  if constexpr (Mode == TZTKBlendMode::Color) return &ExchangeColor;
  else if constexpr (Mode == TZTKBlendMode::Hue) return &ExchangeHue;
  else if constexpr (Mode == TZTKBlendMode::Saturation) return &ExchangeSaturation;
  else if constexpr (Mode == TZTKBlendMode::Luminance) return &ExchangeLuminance;
  else static_assert(Mode != Mode, "not an HSL blend mode");
}

// An HSL mode with coverage floor(sa·m / Full).
template <class S, class D, TZTKBlendMode Mode>
struct THSLKernel : TKernel<S, D, Mode> {
  using C = typename D::Channels;
  template <class TM>
  static void Apply(const typename S::Pixel& f, typename D::Pixel& b, TM m) {
    ApplyWith(f, b, m, [](const typename D::Pixel& px, const TColour<C>& c) {
      return BlendHSL<C, ExchangeOf<Mode>()>(px, c);
    });
  }
  // The same with the conversion of the colours given (see HSLColour).
  template <class TM, class TBlend>
  static void ApplyWith(const typename S::Pixel& f, typename D::Pixel& b, TM m, TBlend blend) {
    const TColour<C> c = Convert<C>(Load<S>(f));
    if (c.A == 0) return;
    const typename C::Wide ca = C::MulDivFull(c.A, m);
    if constexpr (D::HasAlpha) HSLOver<C>(b, c, ca, blend);
    else HSLColour<C>(b, c, ca, blend);
  }
};

template <class K>
void CombinePixel(const void* F, void* B, uint16_t M, const TZTKImpastoLight*) {
  using S = typename K::Source;
  using D = typename K::Dest;
  K::Apply(*static_cast<const typename S::Pixel*>(F), *static_cast<typename D::Pixel*>(B), WorkingMaster<S, D>(M));
}

template <class K, class TM>
void CombineRun(const typename K::Source::Pixel* src, typename K::Dest::Pixel* dst, uint32_t count, TM m) {
  for (uint32_t i = 0; i < count; ++i) K::Apply(src[i], dst[i], m);
}

// Runs of equal formats under Raw are block copies; for the blending kernels a full master alpha
// becomes a compile-time constant of the loop.
template <class K>
void CombineLine(const void* Src, void* Dst, uint32_t Count, uint16_t M, const TZTKImpastoLight*) {
  using S = typename K::Source;
  using D = typename K::Dest;
  using C = typename D::Channels;
  if (Count == 0) return;
  const auto* src = static_cast<const typename S::Pixel*>(Src);
  auto* dst = static_cast<typename D::Pixel*>(Dst);
  if constexpr (K::BlockCopy) {
    std::memmove(dst, src, Count * sizeof(typename S::Pixel));
  } else if constexpr (K::Mode == TZTKBlendMode::Raw) {
    CombineRun<K>(src, dst, Count, 0);  // conversions ignore the master alpha
  } else {
    const typename C::Wide m = WorkingMaster<S, D>(M);
    if (m == C::Full) CombineRun<K>(src, dst, Count, std::integral_constant<typename C::Wide, C::Full>());
    else CombineRun<K>(src, dst, Count, m);
  }
}

enum class TCombineForms { PixelAndLine, LineOnly };

template <class K>
void RegisterKernel(TZTKCompositeRegistrar& registrar, TCombineForms forms = TCombineForms::PixelAndLine) {
  if (forms == TCombineForms::PixelAndLine) registrar.SetPixel(K::Dest::Format, K::Mode, &CombinePixel<K>);
  registrar.SetLine(K::Dest::Format, K::Mode, &CombineLine<K>);
}

template <template <class, class, TZTKBlendMode> class K, class S, class D, TZTKBlendMode First, TZTKBlendMode Last>
void RegisterModeRange(TZTKCompositeRegistrar& registrar, TCombineForms forms) {
  constexpr std::size_t first = static_cast<std::size_t>(First);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (RegisterKernel<K<S, D, static_cast<TZTKBlendMode>(first + I)>>(registrar, forms), ...);
  }(std::make_index_sequence<static_cast<std::size_t>(Last) - first + 1>());
}

// The 26 separable modes Multiply to Substractive and the 4 HSL modes Color to Luminance.
template <class S, class D>
void RegisterSeparableAndHSLModes(TZTKCompositeRegistrar& registrar, TCombineForms forms) {
  static_assert(static_cast<int>(TZTKBlendMode::Substractive) - static_cast<int>(TZTKBlendMode::Multiply) + 1 == 26);
  static_assert(static_cast<int>(TZTKBlendMode::Luminance) - static_cast<int>(TZTKBlendMode::Color) + 1 == 4);
  RegisterModeRange<TSeparableKernel, S, D, TZTKBlendMode::Multiply, TZTKBlendMode::Substractive>(registrar, forms);
  RegisterModeRange<THSLKernel, S, D, TZTKBlendMode::Color, TZTKBlendMode::Luminance>(registrar, forms);
}

// Raw and Blend of one pair, each in both tables.
template <class S, class D>
void RegisterRawAndBlend(TZTKCompositeRegistrar& registrar) {
  RegisterKernel<TRawKernel<S, D>>(registrar);
  RegisterKernel<TBlendKernel<S, D>>(registrar);
}
