#pragma once
// The impasto compositing routines as kernels: relief stacked onto relief (Raw and Blend within
// and across the two depths), relief written into an RGBA8 buffer, and the lighting of a colour
// destination by a relief (Merge) through the light tables of the document's TZTKImpasto.

#include "engine/base/ZTK.LowLevel.h"
#include "engine/composite/ZTK.CompositeKernels.h"
#include "engine/composite/ZTK.ImpastoLight.h"

#include <algorithm>
#include <cmath>

using TImpasto8Format = TPixelFormat<TZTKColorFormat::Impasto8, TColorImp8, TChannel8, true, false>;
using TImpasto16Format = TPixelFormat<TZTKColorFormat::Impasto16, TColorImp16, TChannel16, true, false>;

// A relief pixel as a colour: the slopes X and Y in place of B and G, the depth M as alpha.
template <class Fmt>
TColour<typename Fmt::Channels> LoadRelief(const typename Fmt::Pixel& p) {
  return {p.X, p.Y, 0, p.M};
}

template <class C, class Px>
void StoreRelief(Px& b, typename C::Wide x, typename C::Wide y, typename C::Wide m) {
  using Channel = typename C::Channel;
  b.X = static_cast<Channel>(x);
  b.Y = static_cast<Channel>(y);
  b.M = static_cast<Channel>(m);
}

// Relief copied, widened or narrowed channel by channel.
template <class S, class D>
struct TImpastoRawKernel : TKernel<S, D, TZTKBlendMode::Raw> {
  using C = typename D::Channels;
  static constexpr bool BlockCopy = std::is_same_v<S, D>;
  template <class TM>
  static void Apply(const typename S::Pixel& f, typename D::Pixel& b, TM) {
    const TColour<C> c = Convert<C>(LoadRelief<S>(f));
    StoreRelief<C>(b, c.B, c.G, c.A);
  }
};

// Source-over of relief onto relief in the destination's depth, M playing the part of alpha.
template <class S, class D>
struct TImpastoBlendKernel : TKernel<S, D, TZTKBlendMode::Blend> {
  using C = typename D::Channels;
  template <class TM>
  static void Apply(const typename S::Pixel& f, typename D::Pixel& b, TM m) {
    const TColour<C> c = Convert<C>(LoadRelief<S>(f));
    if (c.A == 0) return;
    const typename C::Wide ca = m == C::Full ? c.A : (c.A * m) >> C::Shift;
    const typename C::Wide da = b.M;
    if (ca == C::Full || da == 0) return StoreRelief<C>(b, c.B, c.G, ca);
    const TWeight<C> weight = WeightOver<C>(ca, da);
    StoreRelief<C>(b, Lerp<C>(b.X, c.B, weight.W), Lerp<C>(b.Y, c.G, weight.W), weight.Alpha);
  }
};

// Impasto8 written into an RGBA8 buffer: B = X, G = Y, R = M and the A byte always 0.
struct TImpastoToRGBA8RawKernel : TKernel<TImpasto8Format, TRGBA8Format, TZTKBlendMode::Raw> {
  template <class TM>
  static void Apply(const TColorImp8& f, TColorRGBA8& b, TM) {
    b = {f.X, f.Y, f.M, 0};
  }
};

// Impasto8 blended onto relief kept in an RGBA8 buffer's B, G and R bytes; A is set to 0.
struct TImpastoToRGBA8BlendKernel : TKernel<TImpasto8Format, TRGBA8Format, TZTKBlendMode::Blend> {
  template <class TM>
  static void Apply(const TColorImp8& f, TColorRGBA8& b, TM m) {
    TColorImp8 relief{b.B, b.G, b.R};
    TImpastoBlendKernel<TImpasto8Format, TImpasto8Format>::Apply(f, relief, m);
    b = {relief.X, relief.Y, relief.M, 0};
  }
};

// ============================================================================================
// Merge: lighting a colour destination by the relief
// ============================================================================================

// The flat-surface row, used where the light position is not a number.
inline constexpr int ZTKImpastoNeutralLightRow = 100;

// The light row for the slopes (x, y) under the light (lx, ly): the nearest integer to
// (x·lx + y·ly + 1)·100, limited to the table's rows 0 .. 200 (a stored light position may
// lie beyond the unit square), and the neutral row for NaN.
inline int ImpastoLightRow(float x, float y, TFloatPoint light, float (*dotPercent)(TFloatPoint, TFloatPoint)) {
  const float t = dotPercent({x, y}, light);
  if (std::isnan(t)) return ZTKImpastoNeutralLightRow;
  const float limited = std::clamp(t, 0.0f, float(ZTKImpastoLightRows - 1));
  return static_cast<int>(std::nearbyint(limited));
}

// What one run of Merge reads of the lighting, fetched once per call. C is the depth of the
// light path: 8-bit for 8-bit destinations, 16-bit for 16-bit ones.
template <class C>
struct TMergeLight {
  static constexpr bool Is8 = std::is_same_v<C, TChannel8>;
  using Vertex = std::conditional_t<Is8, TZTKImpastoVertextTable8, TZTKImpastoVertextTable16>;
  using Table = std::conditional_t<Is8, TZTKImpastoLightTable8, TZTKImpastoLightTable16>;

  explicit TMergeLight(const TZTKImpastoLight& impasto)
      : VertexTable(*VertexOf(impasto)),
        LightTable(*TableOf(impasto)),
        Light{impasto.LightPosition()[0], impasto.LightPosition()[1]},
        DotPercent(LowLevelRoutines().DotPercent) {}

  // Channel values above full occur only in damaged 16-bit pixels; they read as full.
  static std::size_t Column(typename C::Wide v) { return std::size_t(std::min<typename C::Wide>(v, C::Full)); }

  const typename Table::value_type& Row(typename C::Wide x, typename C::Wide y) const {
    return LightTable[std::size_t(ImpastoLightRow(VertexTable[Column(x)], VertexTable[Column(y)], Light, DotPercent))];
  }

  const Vertex& VertexTable;
  const Table& LightTable;
  TFloatPoint Light;
  float (*DotPercent)(TFloatPoint, TFloatPoint);

private:
  static const Vertex* VertexOf(const TZTKImpastoLight& impasto) {
    if constexpr (Is8) return impasto.VertexTable8();
    else return impasto.VertexTable16();
  }
  static const Table* TableOf(const TZTKImpastoLight& impasto) {
    if constexpr (Is8) return impasto.LightTable8();
    else return impasto.LightTable16();
  }
};

// Replaces R, G and B of one destination pixel by their lit values; alpha is never changed and
// a transparent pixel is left alone. A 16-bit relief lit onto an 8-bit destination is narrowed.
template <class S, class D>
void MergeOne(const typename S::Pixel& f, typename D::Pixel& b, const TMergeLight<typename D::Channels>& light) {
  using C = typename D::Channels;
  if constexpr (D::HasAlpha) {
    if (b.A == 0) return;
  }
  const auto x = ConvertChannel<C, typename S::Channels>(f.X);
  const auto y = ConvertChannel<C, typename S::Channels>(f.Y);
  const auto& row = light.Row(x, y);
  b.R = row[light.Column(b.R)];
  b.G = row[light.Column(b.G)];
  b.B = row[light.Column(b.B)];
}

// Merge is a no-op without lighting or while the lighting is hidden. M takes no part.
inline bool MergeShown(const TZTKImpastoLight* data) {
  return data != nullptr && data->Visible();
}

template <class S, class D>
void MergePixel(const void* F, void* B, uint16_t, const TZTKImpastoLight* Data) {
  if (!MergeShown(Data)) return;
  const TMergeLight<typename D::Channels> light(*Data);
  MergeOne<S, D>(*static_cast<const typename S::Pixel*>(F), *static_cast<typename D::Pixel*>(B), light);
}

template <class S, class D>
void MergeLine(const void* Src, void* Dst, uint32_t Count, uint16_t, const TZTKImpastoLight* Data) {
  if (!MergeShown(Data)) return;
  const TMergeLight<typename D::Channels> light(*Data);
  const auto* src = static_cast<const typename S::Pixel*>(Src);
  auto* dst = static_cast<typename D::Pixel*>(Dst);
  for (uint32_t i = 0; i < Count; ++i) MergeOne<S, D>(src[i], dst[i], light);
}

template <class S, class D>
void RegisterMerge(TZTKCompositeRegistrar& registrar) {
  registrar.SetPixel(D::Format, TZTKBlendMode::Merge, &MergePixel<S, D>);
  registrar.SetLine(D::Format, TZTKBlendMode::Merge, &MergeLine<S, D>);
}

// Raw and Blend of relief S onto relief D, pixel and line forms.
template <class S, class D>
void RegisterReliefOnto(TZTKCompositeRegistrar& registrar) {
  RegisterKernel<TImpastoRawKernel<S, D>>(registrar);
  RegisterKernel<TImpastoBlendKernel<S, D>>(registrar);
}
