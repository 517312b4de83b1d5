/*
 * Compares ChannelOperation16 with a slower reference written in 64-bit integers. For the modes in
 * kBlendCases the reference takes the blend value, mixes it with the source by the destination's
 * alpha, and moves the destination towards the result by the weight. Darken and Lighten follow a
 * rule of their own and have separate tests. Fixed seeds pick the channels, so a failure can be
 * repeated.
 */
#include "engine/composite/ZTK.ChannelOperations16.h"

#include "tests/engine/composite/CompositeTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace {

using M = TZTKBlendMode;
using I64 = int64_t;
// Full scale of a 16-bit channel, weight or alpha. Being 2 to the 15th, it lets Mix16 divide by a
// shift, and it still fits into uint16_t.
constexpr I64 One16 = 32768;

// The 16-bit blend values written out with plain divisions; -1: no blend.
struct TBlendCase {
  M mode;
  std::function<I64(I64 d, I64 s)> value;
};

// Divisors that could be zero are caught before the division: ColorBurn, ColorDodge, VividLight
// and Reflect answer -1, LinearLight and Glow full scale, Heat and Freeze 0. As an example,
// ColorBurn with d = 24576 and s = 16384 gives 32768 - 8192 * 32768 / 16384 = 16384.
const TBlendCase kBlendCases[] = {
    {M::Multiply, [](I64 d, I64 s) { return d * s / One16; }},
    {M::ColorBurn, [](I64 d, I64 s) { return s == 0 ? -1 : std::max<I64>(0, One16 - (One16 - d) * One16 / s); }},
    {M::LinearBurn, [](I64 d, I64 s) { return std::max<I64>(0, d + s - One16); }},
    {M::Screen, [](I64 d, I64 s) { return One16 - (One16 - d) * (One16 - s) / One16; }},
    {M::ColorDodge, [](I64 d, I64 s) { return s == One16 ? -1 : std::min<I64>(One16, d * One16 / (One16 - s)); }},
    {M::LinearDodge, [](I64 d, I64 s) { return std::min<I64>(One16, d + s); }},
    {M::Overlay, [](I64 d, I64 s) { return d < One16 / 2 ? d * s / (One16 / 2) : One16 - (One16 - d) * (One16 - s) / (One16 / 2); }},
    {M::SoftLight,
     [](I64 d, I64 s) {
       // With d = s = 16384, t and u are both 8192, and the sum below is 4096 + 12288 = 16384.
       const I64 t = s * d / One16, u = (One16 - d) * (One16 - s) / One16;
       return (One16 - d) * t / One16 + d * (One16 - u) / One16;
     }},
    {M::HardLight, [](I64 d, I64 s) { return s < One16 / 2 ? d * s / (One16 / 2) : One16 - (One16 - d) * (One16 - s) / (One16 / 2); }},
    {M::VividLight,
     [](I64 d, I64 s) {
       // Either channel at full scale would make one of the two divisors zero, so there is no
       // blend for both.
       return s == One16 || d == One16 ? -1 : std::min<I64>(One16, (d * d / (One16 - s) + s * s / (One16 - d)) / 2);
     }},
    {M::LinearLight, [](I64 d, I64 s) { return d == One16 ? One16 : std::min<I64>(One16, s * s / (One16 - d)); }},
    {M::PinLight, [](I64 d, I64 s) { return s >= One16 / 2 ? std::max<I64>(d, 2 * s - One16) : std::min<I64>(d, 2 * s); }},
    {M::HardMix, [](I64 d, I64 s) { return d + s > One16 ? One16 : 0; }},
    {M::Difference, [](I64 d, I64 s) { return std::abs(d - s); }},
    {M::Exclusion, [](I64 d, I64 s) { return d + s - d * s / (One16 / 2); }},
    {M::Additive, [](I64 d, I64 s) { return std::min<I64>(One16, d + s); }},
    {M::Reflect, [](I64 d, I64 s) { return s == One16 ? -1 : std::min<I64>(One16, d * d / (One16 - s)); }},
    {M::Glow, [](I64 d, I64 s) { return d == One16 ? One16 : std::min<I64>(One16, s * s / (One16 - d)); }},
    {M::Heat, [](I64 d, I64 s) { return d == 0 ? 0 : std::max<I64>(0, One16 - (One16 - s) * (One16 - s) / d); }},
    {M::Freeze, [](I64 d, I64 s) { return s == 0 ? 0 : std::max<I64>(0, One16 - (One16 - d) * (One16 - d) / s); }},
    {M::Average, [](I64 d, I64 s) { return (d + s) / 2; }},
    {M::BrightLight, [](I64 d, I64 s) { return I64(std::lround(std::sqrt(double(d * s)))); }},
    {M::Negation, [](I64 d, I64 s) { return One16 - std::abs(One16 - d - s); }},
    {M::Substractive, [](I64 d, I64 s) { return std::max<I64>(0, d + s - One16); }},
};

template <std::size_t... I>
auto OperationTable(std::index_sequence<I...>) {
  return std::array<uint16_t (*)(uint16_t, uint16_t, uint16_t, uint16_t), sizeof...(I)>{
      &ChannelOperation16<M(int(M::Multiply) + I)>...};
}

I64 Operation(M mode, I64 d, I64 s, I64 w, I64 da) {
  // The 26 entries are the 24 modes of kBlendCases plus Darken and Lighten. The table counts on
  // these modes being numbered without gaps from Multiply on.
  static const auto table = OperationTable(std::make_index_sequence<26>());
  return table[int(mode) - int(M::Multiply)](uint16_t(d), uint16_t(s), uint16_t(w), uint16_t(da));
}

// Goes from x to y as t goes from 0 to full scale, rounding down. Mix16(25600, 12800, 16384) is
// half way, 19200.
I64 Mix16(I64 x, I64 y, I64 t) { return t == 0 ? x : t == One16 ? y : (x * One16 + (y - x) * t) >> 15; }

std::vector<I64> SampleChannels(std::mt19937& random) {
  // Both ends and the middle with their neighbours, where the modes change branches; 40 random
  // values join them.
  std::vector<I64> values = {0, 1, 16383, 16384, 16385, 32767, 32768};
  for (int i = 0; i < 40; ++i) values.push_back(random() % (One16 + 1));
  return values;
}

TEST(ChannelOperation16, FollowsTheGeneralSchemeWithTheBlendValue) {
  std::mt19937 random(16);
  const std::vector<I64> channels = SampleChannels(random);
  for (const TBlendCase& c : kBlendCases) {
    SCOPED_TRACE(int(c.mode));
    for (I64 d : channels)
      for (I64 s : channels)
        for (I64 da : {I64(0), I64(1), I64(16384), One16})
          for (I64 w : {I64(0), I64(20000), One16}) {
            const I64 b = c.value(d, s);
            // A transparent destination has nothing to blend with, and a blend value of -1 means
            // there is none; in both cases the source itself is mixed in by the weight.
            const I64 blended = da == 0 || b < 0 ? s : Mix16(s, b, da);
            ASSERT_EQ(Operation(c.mode, d, s, w, da), Mix16(d, blended, w)) << d << " " << s << " " << w << " " << da;
          }
  }
}

// Darken and Lighten compare S with X = mix(S, D, DA), the destination seen through its own
// transparency, and move D towards their target with the weight: mix(D, T, W).
TEST(ChannelOperation16, DarkenAndLightenMoveTheDestinationTowardsTheirTarget) {
  std::mt19937 random(17);
  const std::vector<I64> channels = SampleChannels(random);
  for (I64 d : channels)
    for (I64 s : channels)
      for (I64 da : {I64(0), I64(1), I64(9000), I64(16384), I64(32767), One16})
        for (I64 w : {I64(0), I64(1), I64(256), I64(16384), I64(32767), One16}) {
          // A transparent destination takes the source whatever the weight.
          const I64 x = Mix16(s, d, da);
          // The target is whichever of s and x is darker, and the weight moves d towards it.
          // Unlike in the general scheme, a destination alpha of 0 skips the weight altogether.
          const I64 darker = da == 0 ? s : Mix16(d, s > x ? x : s, w);
          const I64 lighter = da == 0 ? s : Mix16(d, s < x ? x : s, w);
          ASSERT_EQ(ChannelOperation16<M::Darken>(d, s, w, da), darker) << d << " " << s << " " << w << " " << da;
          ASSERT_EQ(ChannelOperation16<M::Lighten>(d, s, w, da), lighter) << d << " " << s << " " << w << " " << da;
        }
}

// Over a half transparent destination the result moves from D in proportion to the weight,
// within a level, towards the full-weight result, and never back.
TEST(ChannelOperation16, DarkenAndLightenMoveInProportionToTheWeight) {
  constexpr I64 da = 16384;
  std::mt19937 random(18);
  const std::vector<I64> channels = SampleChannels(random);
  for (M mode : {M::Darken, M::Lighten})
    for (I64 d : channels)
      for (I64 s : channels) {
        const auto result = [&](int64_t w) { return int64_t(Operation(mode, d, s, I64(w), da)); };
        // Tries every seventh weight. A tolerance of one level allows for rounding down, yet at
        // weight 0 it still demands d exactly; -1 says that no weight failed.
        ASSERT_EQ(FirstWeightOffTheWayToTheTarget(result, d, One16, 7, 1), -1) << int(mode) << " " << d << " " << s;
      }
}

TEST(ChannelOperation16, NumericExamples) {
  EXPECT_EQ(ChannelOperation16<M::Darken>(25700, 0, 0, 16384), 25700);
  // Weight 0 keeps the destination even where its alpha is just 1; with alpha 0, as in the next
  // line, the source replaces it.
  EXPECT_EQ(ChannelOperation16<M::Lighten>(6000, One16, 0, 1), 6000);
  EXPECT_EQ(ChannelOperation16<M::Darken>(25700, 0, 0, 0), 0);
  // A white source of weight 510 (alpha 2 of 255 over half alpha) barely lightens black under
  // Darken, and a black one barely darkens white under Lighten.
  EXPECT_EQ(ChannelOperation16<M::Darken>(0, One16, 510, 16384), 255);
  EXPECT_EQ(ChannelOperation16<M::Lighten>(One16, 0, 510, 16384), One16 - 255);
  // D = 25600, S = 12800, W = 16384, DA = 25700: X = 22839 is lighter than S, so the result is
  // half way from D to S.
  EXPECT_EQ(ChannelOperation16<M::Darken>(25600, 12800, 16384, 25700), 19200);
  EXPECT_EQ(ChannelOperation16<M::Exclusion>(One16, One16, One16, One16), 0);
  // The sum is exactly full scale, which still counts as dark; one level more, in the next line,
  // turns it white.
  EXPECT_EQ(ChannelOperation16<M::HardMix>(16384, 16384, One16, One16), 0);
  EXPECT_EQ(ChannelOperation16<M::HardMix>(16384, 16385, One16, One16), One16);
  EXPECT_EQ(ChannelOperation16<M::Substractive>(30000, 10000, One16, One16), ChannelOperation16<M::LinearBurn>(30000, 10000, One16, One16));
  EXPECT_EQ(ChannelOperation16<M::ColorBurn>(1000, 0, One16, One16), 0);  // no blend: the source itself
  // The quotient sum of VividLight exceeds 31 bits here.
  EXPECT_EQ(ChannelOperation16<M::VividLight>(32767, 32767, One16, One16), One16);
}

}  // namespace
