#pragma once
// Building blocks shared by the compositing routines of every source format: the pixel formats
// as traits, depth conversion of a colour, and the straight-alpha cores (source-over, opaque
// destination, separable and HSL modes), written once over the channel-width traits.

#include "engine/composite/ZTK.ChannelOperations16.h"
#include "engine/composite/ZTK.ChannelOperations8.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <array>
#include <cstdint>
#include <type_traits>

// The low eight bits of (c·256) div (a + 1) at index c·256 + a: the straight colour of a
// premultiplied channel c with alpha a (exact for c <= a, the only case in premultiplied data).
extern const std::array<uint8_t, 65536> UnpremultiplyTable;

// A pixel's channels widened for arithmetic, in the scale of C.
template <class C>
struct TColour {
  typename C::Wide B, G, R, A;
};

template <TZTKColorFormat Fmt, class Px, class C, bool Alpha, bool Gray>
struct TPixelFormat {
  static constexpr TZTKColorFormat Format = Fmt;
  using Pixel = Px;
  using Channels = C;
  static constexpr bool HasAlpha = Alpha;
  static constexpr bool IsGray = Gray;
};

using TGray8Format = TPixelFormat<TZTKColorFormat::Gray8, TColorGray8, TChannel8, false, true>;
using TRGB8Format = TPixelFormat<TZTKColorFormat::RGB8, TColorRGB8, TChannel8, false, false>;
using TRGBA8Format = TPixelFormat<TZTKColorFormat::RGBA8, TColorRGBA8, TChannel8, true, false>;
using TGray16Format = TPixelFormat<TZTKColorFormat::Gray16, TColorGray16, TChannel16, false, true>;
using TRGB16Format = TPixelFormat<TZTKColorFormat::RGB16, TColorRGB16, TChannel16, false, false>;
using TRGBA16Format = TPixelFormat<TZTKColorFormat::RGBA16, TColorRGBA16, TChannel16, true, false>;

// Grey pixels load into all three colour channels; pixels without alpha load as opaque.
template <class Fmt>
TColour<typename Fmt::Channels> Load(const typename Fmt::Pixel& p) {
  constexpr auto full = Fmt::Channels::Full;
  if constexpr (Fmt::IsGray) return {p, p, p, full};
  else if constexpr (Fmt::HasAlpha) return {p.B, p.G, p.R, p.A};
  else return {p.B, p.G, p.R, full};
}

// Depth changes go through the widening and narrowing tables only.
template <class To, class From>
typename To::Wide ConvertChannel(typename From::Wide v) {
  if constexpr (std::is_same_v<To, From>) return v;
  else if constexpr (std::is_same_v<To, TChannel16>) return Channel8To16[v];
  else return Channel16To8[v];
}

template <class To, class From>
TColour<To> Convert(const TColour<From>& c) {
  if constexpr (std::is_same_v<To, From>) return c;
  else return {ConvertChannel<To, From>(c.B), ConvertChannel<To, From>(c.G), ConvertChannel<To, From>(c.R),
               ConvertChannel<To, From>(c.A)};
}

template <class C>
typename C::Wide Grey(const TColour<C>& c) {
  return (c.R + c.G + c.B) / 3;
}

template <class Px, class C>
void StoreColour(Px& b, const TColour<C>& c) {
  using Channel = typename C::Channel;
  b.B = static_cast<Channel>(c.B);
  b.G = static_cast<Channel>(c.G);
  b.R = static_cast<Channel>(c.R);
}

// The source colour with alpha ca: what every mode does onto a transparent destination.
template <class C, class Px>
void TakeSource(Px& b, const TColour<C>& f, typename C::Wide ca) {
  StoreColour(b, f);
  b.A = static_cast<typename C::Channel>(ca);
}

template <class C>
struct TWeight {
  typename C::Wide W, Alpha;
};

// Weight with which a source of coverage ca replaces the colour of a destination with alpha
// 0 < da, and the new alpha: w = (ca·One) div (ca + (((One − ca)·da) >> Shift)),
// alpha = da + (((One − da)·ca) >> Shift). The two truncate differently, as intended.
template <class C>
TWeight<C> WeightOver(typename C::Wide ca, typename C::Wide da) {
  using W = typename C::Wide;
  if (da == C::Full) return {ca, C::Full};
  // Out-of-range 16-bit alphas of damaged pixels must not divide by zero.
  const W den = std::max<W>(1, ca + (((C::One - ca) * da) >> C::Shift));
  return {ca * C::One / den, da + (((C::One - da) * ca) >> C::Shift)};
}

template <class C, class Px>
void LerpColour(Px& b, const TColour<C>& f, typename C::Wide w) {
  using Channel = typename C::Channel;
  b.B = static_cast<Channel>(Lerp<C>(b.B, f.B, w));
  b.G = static_cast<Channel>(Lerp<C>(b.G, f.G, w));
  b.R = static_cast<Channel>(Lerp<C>(b.R, f.R, w));
}

// Source-over of colour f with coverage ca onto a destination with alpha. Full coverage and a
// transparent destination take the colour and the coverage as alpha.
template <class C, class Px>
void Over(Px& b, const TColour<C>& f, typename C::Wide ca) {
  const typename C::Wide da = b.A;
  if (ca == C::Full || da == 0) return TakeSource<C>(b, f, ca);
  const TWeight<C> weight = WeightOver<C>(ca, da);
  LerpColour<C>(b, f, weight.W);
  b.A = static_cast<typename C::Channel>(weight.Alpha);
}

// Colour f with weight w onto a destination without alpha; w = Full copies.
template <class C, class Px>
void Opaque(Px& b, const TColour<C>& f, typename C::Wide w) {
  if (w == C::Full) StoreColour(b, f);
  else LerpColour<C>(b, f, w);
}

// The same onto a grey destination with the source's grey g.
template <class C>
void OpaqueGrey(typename C::Channel& b, typename C::Wide g, typename C::Wide w) {
  b = static_cast<typename C::Channel>(w == C::Full ? g : Lerp<C>(b, g, w));
}

// A separable mode's channel operation on R, G and B with weight w and destination alpha da.
template <class C, TZTKBlendMode Mode, class Px>
void SeparableColour(Px& b, const TColour<C>& f, typename C::Wide w, typename C::Wide da) {
  b.R = ChannelOperation<C, Mode>(b.R, f.R, w, da);
  b.G = ChannelOperation<C, Mode>(b.G, f.G, w, da);
  b.B = ChannelOperation<C, Mode>(b.B, f.B, w, da);
}

// A separable mode onto a destination with alpha; the operation sees the alpha from before.
template <class C, TZTKBlendMode Mode, class Px>
void SeparableOver(Px& b, const TColour<C>& f, typename C::Wide ca) {
  const typename C::Wide da = b.A;
  if (da == 0) return TakeSource<C>(b, f, ca);
  const TWeight<C> weight = WeightOver<C>(ca, da);
  SeparableColour<C, Mode>(b, f, std::min(weight.W, C::Full), da);
  b.A = static_cast<typename C::Channel>(weight.Alpha);
}

// The colour whose hue, saturation and lightness the HSL mode takes from f and the destination.
template <class C, TExchangeHSL Exchange, class Px>
TColour<C> BlendHSL(const Px& b, const TColour<C>& f) {
  using Channel = typename C::Channel;
  if constexpr (std::is_same_v<C, TChannel8>) {
    TColorHSL source = RGB8ToHSL({static_cast<Channel>(f.B), static_cast<Channel>(f.G), static_cast<Channel>(f.R)});
    Exchange(RGB8ToHSL({b.B, b.G, b.R}), source);
    const TColorRGB8 c = HSLToRGB8(source);
    return {c.B, c.G, c.R, C::Full};
  } else {
    TColorHSL source = RGB16ToHSL({static_cast<Channel>(f.B), static_cast<Channel>(f.G), static_cast<Channel>(f.R)});
    Exchange(RGB16ToHSL({b.B, b.G, b.R}), source);
    const TColorRGB16 c = HSLToRGB16(source);
    return {c.B, c.G, c.R, C::Full};
  }
}

// An HSL mode's colour with weight w; w = 0 keeps the colour without converting. blend gives
// the converted colour of the destination b and the source f (BlendHSL, or a colour the caller
// converted ahead with others).
template <class C, class Px, class TBlend>
void HSLColour(Px& b, const TColour<C>& f, typename C::Wide w, TBlend blend) {
  using Channel = typename C::Channel;
  if (w == 0) return;
  const TColour<C> c = blend(b, f);
  b.B = static_cast<Channel>(Mix<C>(b.B, c.B, w));
  b.G = static_cast<Channel>(Mix<C>(b.G, c.G, w));
  b.R = static_cast<Channel>(Mix<C>(b.R, c.R, w));
}

// An HSL mode onto a destination with alpha; a transparent one takes the source unconverted.
template <class C, class Px, class TBlend>
void HSLOver(Px& b, const TColour<C>& f, typename C::Wide ca, TBlend blend) {
  const typename C::Wide da = b.A;
  if (da == 0) return TakeSource<C>(b, f, ca);
  const TWeight<C> weight = WeightOver<C>(ca, da);
  HSLColour<C>(b, f, std::min(weight.W, C::Full), blend);
  b.A = static_cast<typename C::Channel>(weight.Alpha);
}
