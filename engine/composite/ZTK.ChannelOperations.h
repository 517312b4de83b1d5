#pragma once
// The separable blend modes as channel operations, written once over a channel-width traits
// type (TChannel8, TChannel16). Channel values run 0..Full; the traits supply the scale, the
// multiply-divide by Full and the square root of the width.

#include "engine/composite/ZTK.Composite.h"

#include <algorithm>
#include <cstdlib>

// Interpolation without end tests: (x·One + (y − x)·t) >> Shift, a floor.
template <class C>
constexpr typename C::Wide Lerp(typename C::Wide x, typename C::Wide y, typename C::Wide t) {
  return (x * C::One + (y - x) * t) >> C::Shift;
}

// Interpolation with exact ends: t = 0 gives x and t = Full gives y (the plain 8-bit formula
// gives y − 1 at t = 255 whenever x < y).
template <class C>
constexpr typename C::Wide Mix(typename C::Wide x, typename C::Wide y, typename C::Wide t) {
  if (t == 0) return x;
  if (t == C::Full) return y;
  return Lerp<C>(x, y, t);
}

// Marks a mode's "no blend" case: the source channel is used as it is.
inline constexpr int NoBlend = -1;

// The blend value B(D, S) of a separable mode, or NoBlend. Divisions truncate.
template <class C, TZTKBlendMode Mode>
constexpr typename C::Wide BlendValue(typename C::Wide d, typename C::Wide s) {
  using W = typename C::Wide;
  using M = TZTKBlendMode;
  constexpr W F = C::Full;
  if constexpr (Mode == M::Multiply) return C::MulDivFull(d, s);
  else if constexpr (Mode == M::ColorBurn) return s == 0 ? NoBlend : std::max<W>(0, F - (F - d) * C::One / s);
  else if constexpr (Mode == M::LinearBurn) return std::max<W>(0, d + s - F);
  else if constexpr (Mode == M::Screen) return F - C::MulDivFull(F - d, F - s);
  else if constexpr (Mode == M::ColorDodge) return s == F ? NoBlend : std::min<W>(F, d * C::One / (F - s));
  else if constexpr (Mode == M::LinearDodge || Mode == M::Additive) return std::min<W>(F, d + s);
  else if constexpr (Mode == M::Overlay || Mode == M::HardLight) {
    // Overlay switches on the destination, HardLight on the source.
    const W key = Mode == M::Overlay ? d : s;
    return key < C::Half ? (d * s) >> C::HalfShift : F - (((F - d) * (F - s)) >> C::HalfShift);
  } else if constexpr (Mode == M::SoftLight) {
    const W t = C::MulDivFull(s, d), u = C::MulDivFull(F - d, F - s);
    return C::MulDivFull(F - d, t) + C::MulDivFull(d, F - u);
  } else if constexpr (Mode == M::VividLight) {
    if (s == F || d == F) return NoBlend;
    return std::min<W>(F, (d * d / (F - s) + s * s / (F - d)) >> 1);
  } else if constexpr (Mode == M::LinearLight || Mode == M::Glow) return d == F ? F : std::min<W>(F, s * s / (F - d));
  else if constexpr (Mode == M::PinLight) return s >= C::Half ? std::max<W>(d, 2 * s - 2 * C::Half) : std::min<W>(d, 2 * s);
  else if constexpr (Mode == M::HardMix) return d + s > F ? F : 0;
  else if constexpr (Mode == M::Difference) return d > s ? d - s : s - d;
  else if constexpr (Mode == M::Exclusion) return d + s - ((d * s) >> C::HalfShift);
  else if constexpr (Mode == M::Reflect) return s == F ? NoBlend : std::min<W>(F, d * d / (F - s));
  else if constexpr (Mode == M::Heat) return d == 0 ? 0 : std::max<W>(0, F - (F - s) * (F - s) / d);
  else if constexpr (Mode == M::Freeze) return s == 0 ? 0 : std::max<W>(0, F - (F - d) * (F - d) / s);
  else if constexpr (Mode == M::Average) return (d + s) >> 1;
  else if constexpr (Mode == M::BrightLight) return C::Sqrt(d * s);
  else if constexpr (Mode == M::Negation) return F - std::abs(F - d - s);
  else if constexpr (Mode == M::Substractive) return std::max<W>(0, d + s - C::One);
  else static_assert(Mode != Mode, "not a separable blend mode");
}

// The channel operation of a separable mode: the new destination channel from the destination
// channel d, the source channel s, the weight w with which the result replaces d, and the
// destination alpha da (Full for destinations without alpha).
template <class C, TZTKBlendMode Mode>
constexpr typename C::Channel ChannelOperation(typename C::Wide d, typename C::Wide s, typename C::Wide w,
                                               typename C::Wide da) {
  using W = typename C::Wide;
  if constexpr (Mode == TZTKBlendMode::Darken || Mode == TZTKBlendMode::Lighten) {
    // The target compares the source with the destination seen through its own transparency;
    // the weight then moves the destination towards it, so a faint stroke changes little. A
    // transparent destination shows no colour of its own: it starts from the source (X = S).
    const W x = Mix<C>(s, d, da);
    const bool keep = Mode == TZTKBlendMode::Darken ? s > x : s < x;
    const W target = keep ? x : s;
    const W from = da == 0 ? s : d;
    // The plain formula is exact at t = 0; only the 8-bit one misses at t = Full.
    return static_cast<typename C::Channel>(w == C::Full ? target : Lerp<C>(from, target, w));
  } else {
    // A transparent destination takes the plain source, an opaque one the blend value.
    W blended = s;
    if (da != 0) {
      const W b = BlendValue<C, Mode>(d, s);
      if (b != NoBlend) blended = Mix<C>(s, b, da);
    }
    return static_cast<typename C::Channel>(Mix<C>(d, blended, w));
  }
}
