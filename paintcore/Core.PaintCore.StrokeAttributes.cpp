/*
 * Gives a stroke the kernels that blend its RGB16 colour onto a layer pixel, by attribute, pixel
 * format and keepAlpha. An attribute kernel works in two steps: AlterColour first moves the brush
 * colour towards Formula's result for the pixel beneath, weighted by stroke opacity and the
 * pixel's alpha; the usual blend then lays the altered colour down with the coverage v. The
 * kernels are template instances gathered in a constant table for each format, from which Lookup
 * picks a slot. For the formats with alpha, WithVectorRun then swaps in the vector runs where the
 * slot is the plain blend.
 */
#include "paintcore/Core.PaintCore.StrokeAttributes.h"

#include "paintcore/Core.PaintCore.OverRunRGBA16.h"
#include "paintcore/Core.PaintCore.OverRunRGBA8.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

using A = TPaintCoreStrokeAttribute;

// The arithmetic of one channel scale. Mul is the product on the scale: a shift for 16 bits,
// the divide-by-255 table for 8 bits.
struct T16 {
  static constexpr int32_t Full = 32768, One = 32768, Half = 16384, HalfShift = 14, Shift = 15;
  static int32_t Mul(int32_t a, int32_t b) { return (a * b) >> 15; }
};
struct T8 {
  // One is 256 although Full is 255, so that dividing by it is a shift; results that must reach
  // Full exactly need their own case, as in Alter. Mul's table takes products of two values in
  // 0..255.
  static constexpr int32_t Full = 255, One = 256, Half = 128, HalfShift = 7, Shift = 8;
  static int32_t Mul(int32_t a, int32_t b) { return MulDiv255Table[a * b]; }
};

// F(s, d); for Darken and Lighten d itself (the second step takes min or max). Unchanged
// cases of ColorBurn and ColorDodge answer s.
template <class T, A Attr>
int32_t Formula(int32_t s, int32_t d) {
  constexpr int32_t F = T::Full;
  if constexpr (Attr == A::Darken || Attr == A::Lighten) return d;
  else if constexpr (Attr == A::Multiply) return T::Mul(s, d);
  else if constexpr (Attr == A::Screen) return F - T::Mul(F - d, F - s);
  else if constexpr (Attr == A::Difference) return std::abs(d - s);
  else if constexpr (Attr == A::Exclusion) return d + s - ((d * s) >> T::HalfShift);
  else if constexpr (Attr == A::ColorBurn) {
    // s divides below, so 0 must leave first. On 8 bits, s = 128 and d = 200 give q = 55 * 256 /
    // 128 = 110 and the answer 145; a q above F means black.
    if (s == 0) return s;
    const int32_t q = ((F - d) * T::One) / s;
    return q <= F ? F - q : 0;
  } else if constexpr (Attr == A::Substractive) return d + s >= T::One ? d + s - T::One : 0;
  else if constexpr (Attr == A::ColorDodge) {
    // Full s would make the divisor 0. On 8 bits, s = 128 and d = 64 give 64 * 256 / 127 = 129.
    if (s == F) return s;
    return std::min((d * T::One) / (F - s), F);
  } else if constexpr (Attr == A::HardLight) return s >= T::Half ? F - (((F - s) * (F - d)) >> T::HalfShift) : (d * s) >> T::HalfShift;
  else if constexpr (Attr == A::SoftLight) return T::Mul(F - d, T::Mul(s, d)) + T::Mul(d, F - T::Mul(F - d, F - s));
  else if constexpr (Attr == A::Average) return (d + s) >> 1;
  else if constexpr (Attr == A::Overlay) return d >= T::Half ? F - (((F - d) * (F - s)) >> T::HalfShift) : (d * s) >> T::HalfShift;
  else return s;
}

// The brush channel moved towards F by weight k (0..Full).
template <class T, A Attr>
int32_t Alter(int32_t s, int32_t d, int32_t k) {
  if constexpr (Attr == A::ColorBurn) {
    if (s == 0) return s;
  } else if constexpr (Attr == A::ColorDodge) {
    if (s == T::Full) return s;
  }
  const int32_t f = Formula<T, Attr>(s, d);
  int32_t t;
  // The ends are answered exactly because the 8-bit mix falls short of f: s = 100, f = 200 and k =
  // 255 would give 51100 >> 8 = 199. In between, k = 128 gives 150.
  if (k == 0) t = s;
  else if (k == T::Full) t = f;
  else t = (s * T::One + (f - s) * k) >> T::Shift;
  // The limit comes after the mix, so the brush can only get darker: with s = 200 and k = 128, d =
  // 100 gives 150, while d = 250 mixes to 225 and falls back to 200.
  if constexpr (Attr == A::Darken) return std::min(t, s);
  else if constexpr (Attr == A::Lighten) return std::max(t, s);
  else return t;
}

// 16-bit channels of damaged pixels may exceed full scale; clamped, no product overflows.
template <class T, A Attr, class Px>
void AlterColour(int32_t& b, int32_t& g, int32_t& r, const Px& p, int32_t k) {
  const auto in = [](int32_t v) { return std::min(v, T::Full); };
  k = in(k);
  b = Alter<T, Attr>(in(b), in(p.B), k);
  g = Alter<T, Attr>(in(g), in(p.G), k);
  r = Alter<T, Attr>(in(r), in(p.R), k);
}

// The attribute procedure of one pixel format.
template <class Px, A Attr>
void AttributePixel(const TPaintCoreMergeContext& context, const TColorRGB16& c, Px& p, uint16_t v) {
  using namespace PaintCoreKernels;
  // Read through the pointer for each pixel, so an attribute other than None needs StrokeOpacity
  // set; PlainPixel leaves the context alone.
  const int32_t opacity = *context.StrokeOpacity;
  if constexpr (std::is_same_v<Px, TColorRGB16> || std::is_same_v<Px, TColorRGBA16>) {
    int32_t b = c.B, g = c.G, r = c.R;
    bool alter = true;
    int32_t k = opacity;
    if constexpr (std::is_same_v<Px, TColorRGBA16>) {
      // A fully transparent pixel has no colour to mix with, so the brush colour goes on
      // unaltered. Otherwise alpha weakens the effect: opacity 32768 over alpha 16384 gives k =
      // 16384.
      alter = p.A != 0;
      k = (opacity * int32_t(p.A)) >> 15;
    }
    if (alter) AlterColour<T16, Attr>(b, g, r, p, k);
    const TColorRGB16 altered{static_cast<uint16_t>(b), static_cast<uint16_t>(g), static_cast<uint16_t>(r)};
    if constexpr (std::is_same_v<Px, TColorRGB16>) BlendRGB16OnRGB16(altered, p, v);
    else BlendRGB16OnRGBA16(altered, p, v);
  } else {
    // The 8-bit formats reduce colour and opacity first and do the attribute's arithmetic on the
    // 0..255 scale; v is reduced only for the blend.
    int32_t b = To8(c.B), g = To8(c.G), r = To8(c.R);
    bool alter = true;
    int32_t k = To8(uint32_t(opacity));
    if constexpr (std::is_same_v<Px, TColorRGBA8>) {
      alter = p.A != 0;
      k = MulDiv255Table[k * p.A];
    }
    if (alter) AlterColour<T8, Attr>(b, g, r, p, k);
    const TColorRGB8 altered{static_cast<uint8_t>(b), static_cast<uint8_t>(g), static_cast<uint8_t>(r)};
    if constexpr (std::is_same_v<Px, TColorRGB8>) BlendRGB8OnRGB8(altered, p, To8(v));
    else BlendRGB8OnRGBA8(altered, p, To8(v));
  }
}

// None: the plain blend of an RGB16 colour onto the format.
template <class Px>
void PlainPixel(const TPaintCoreMergeContext&, const TColorRGB16& c, Px& p, uint16_t v) {
  if constexpr (std::is_same_v<Px, TColorRGB16>) BlendRGB16OnRGB16(c, p, v);
  else if constexpr (std::is_same_v<Px, TColorRGBA16>) BlendRGB16OnRGBA16(c, p, v);
  else if constexpr (std::is_same_v<Px, TColorRGB8>) BlendRGB16OnRGB8(c, p, v);
  else BlendRGB16OnRGBA8(c, p, v);
}

template <class Px, A Attr>
constexpr auto KernelOf() {
  if constexpr (Attr == A::None) return &PlainPixel<Px>;
  else return &AttributePixel<Px, Attr>;
}

template <class Px, std::size_t... I>
constexpr auto MakeTable(std::index_sequence<I...>) {
  using TSlot = TPaintCoreMergeSlot<TColorRGB16, Px>;
  // Row 0 holds the slots for keepAlpha false, row 1 those for true. Columns follow the enum's
  // numeric values, which must therefore run from 0 without gaps up to the count.
  return std::array<std::array<TSlot, PaintCoreStrokeAttributeCount>, 2>{{
      {PaintCoreMerge::Slot<KernelOf<Px, A(I)>()>(false)...},
      {PaintCoreMerge::Slot<KernelOf<Px, A(I)>()>(true)...},
  }};
}

template <class Px>
TPaintCoreMergeSlot<TColorRGB16, Px> Lookup(A attribute, bool keepAlpha) {
  static constexpr auto table = MakeTable<Px>(std::make_index_sequence<PaintCoreStrokeAttributeCount>());
  const auto index = static_cast<std::size_t>(attribute);
  // A value outside the enum takes column 0 instead of reading past the table.
  return table[keepAlpha ? 1 : 0][index < table[0].size() ? index : 0];
}

// The plain blend's runs and spans, most of every stroke on a layer with alpha, go through the
// kernels R and S that use the CPU's vector unit where it has one.
template <class Px, void (*R)(const TColorRGB16&, Px*, const uint16_t*, int32_t),
          void (*S)(const TColorRGB16&, Px*, const uint16_t*, int32_t)>
TPaintCoreMergeSlot<TColorRGB16, Px> WithVectorRun(A attribute, bool keepAlpha) {
  TPaintCoreMergeSlot<TColorRGB16, Px> slot = Lookup<Px>(attribute, keepAlpha);
  // Comparing the Pixel functions finds the plain blend whichever way it was asked for. A slot
  // with another Pixel keeps its own Run and Span, since R and S know neither attribute nor
  // keepAlpha.
  if (slot.Pixel == Lookup<Px>(A::None, false).Pixel) {
    slot.Run = [](const TPaintCoreMergeContext&, const TColorRGB16& c, Px* p, const uint16_t* v, int32_t n) {
      R(c, p, v, n);
    };
    slot.Span = [](const TPaintCoreMergeContext&, const TColorRGB16& c, Px* p, const uint16_t* v, int32_t n) {
      S(c, p, v, n);
    };
  }
  return slot;
}

template <class T, std::size_t... I>
int32_t ChannelOf(A attribute, int32_t s, int32_t d, std::index_sequence<I...>) {
  using TFormula = int32_t (*)(int32_t, int32_t);
  // The bare formula, without Alter's weight or limit: Darken and Lighten answer d even where s
  // would win. Nothing is clamped here, so s and d must already lie within the scale; an attribute
  // out of range answers s.
  static constexpr TFormula formulas[] = {&Formula<T, A(I)>...};
  const auto index = static_cast<std::size_t>(attribute);
  return index < std::size(formulas) ? formulas[index](s, d) : s;
}

}  // namespace

// The formats without alpha take the table's slot as it is.
TPaintCoreMergeSlot<TColorRGB16, TColorRGB16> StrokeAttributeProcRGB16(A attribute, bool keepAlpha) {
  return Lookup<TColorRGB16>(attribute, keepAlpha);
}
TPaintCoreMergeSlot<TColorRGB16, TColorRGBA16> StrokeAttributeProcRGBA16(A attribute, bool keepAlpha) {
  return WithVectorRun<TColorRGBA16, &PaintCoreOverRunRGBA16::Run, &PaintCoreOverRunRGBA16::Span>(attribute,
                                                                                                 keepAlpha);
}
TPaintCoreMergeSlot<TColorRGB16, TColorRGB8> StrokeAttributeProcRGB8(A attribute, bool keepAlpha) {
  return Lookup<TColorRGB8>(attribute, keepAlpha);
}
TPaintCoreMergeSlot<TColorRGB16, TColorRGBA8> StrokeAttributeProcRGBA8(A attribute, bool keepAlpha) {
  return WithVectorRun<TColorRGBA8, &PaintCoreOverRunRGBA8::Run, &PaintCoreOverRunRGBA8::Span>(attribute,
                                                                                              keepAlpha);
}

int32_t StrokeAttributeChannel16(A attribute, int32_t s, int32_t d) {
  return ChannelOf<T16>(attribute, s, d, std::make_index_sequence<PaintCoreStrokeAttributeCount>());
}
int32_t StrokeAttributeChannel8(A attribute, int32_t s, int32_t d) {
  return ChannelOf<T8>(attribute, s, d, std::make_index_sequence<PaintCoreStrokeAttributeCount>());
}
