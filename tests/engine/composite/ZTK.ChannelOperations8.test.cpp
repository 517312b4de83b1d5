/*
 * Checks the 8-bit channel operations against plain integer formulas. The two lookup tables are
 * tested first. Then 26 consecutive modes, starting at Multiply, are reached through one runtime
 * dispatcher, Operation8, and 24 of them are compared with a reference made of the formula table
 * and Mix8. Darken and Lighten have no row in that table, because their target depends on the
 * destination alpha in a way of its own, so separate tests cover them. A list of worked examples
 * pins single results at the edges of the formulas.
 */
#include "engine/composite/ZTK.ChannelOperations8.h"

#include "tests/engine/composite/CompositeTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using M = TZTKBlendMode;

// The table is indexed by the product itself, so pairs with equal products share an entry: 200 *
// 100 reads entry 20000, which must be 78.
TEST(MulDiv255Table, IsTheFloorOfEveryProductOverTwoFiftyFive) {
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) ASSERT_EQ(MulDiv255Table[a * b], a * b / 255) << a << " * " << b;
  // The largest product is 255 * 255 = 65025, so 65026 entries cover index 0 up to that product
  // and no more.
  EXPECT_EQ(MulDiv255Table.size(), 65026u);
}

TEST(SqrtTable, IsTheNearestRootLimitedTo255) {
  // The loop includes 65536, so the table needs at least 65537 entries.
  for (int i = 0; i <= 65536; ++i)
    ASSERT_EQ(SqrtTable[i], std::min(255, int(std::lround(std::sqrt(double(i)))))) << i;
  // The root of 65281 is just above 255.5 and would round to 256, which no longer fits a byte.
  // This is the first index where the limit matters.
  EXPECT_EQ(SqrtTable[65281], 255);
}

// The blend values of the 8-bit modes written out with plain divisions, for all 65536 pairs.
struct TBlendCase8 {
  M mode;
  // Takes and returns int so that intermediate products and negative differences do not wrap. The
  // -1 stands for a pair the mode leaves unblended, and the tests then use S in place of the blend
  // value.
  std::function<int(int d, int s)> value;  // -1: no blend
};

// Each row names its mode, so the order of the rows is free. The guards for 0 and 255 come before
// the division they protect: ColorBurn with S = 0 or Reflect with S = 255 would otherwise divide
// by zero.
const TBlendCase8 kBlendCases8[] = {
    {M::Multiply, [](int d, int s) { return d * s / 255; }},
    {M::ColorBurn, [](int d, int s) { return s == 0 ? -1 : std::max(0, 255 - (255 - d) * 256 / s); }},
    {M::LinearBurn, [](int d, int s) { return std::max(0, d + s - 255); }},
    {M::Screen, [](int d, int s) { return 255 - (255 - d) * (255 - s) / 255; }},
    {M::ColorDodge, [](int d, int s) { return s == 255 ? -1 : std::min(255, d * 256 / (255 - s)); }},
    {M::LinearDodge, [](int d, int s) { return std::min(255, d + s); }},
    {M::Overlay, [](int d, int s) { return d < 128 ? d * s / 128 : 255 - (255 - d) * (255 - s) / 128; }},
    {M::SoftLight,
     [](int d, int s) {
       // t is the Multiply value and u the part that Screen takes away from 255. For D = 200 and S
       // = 100, t = 20000 / 255 = 78 and u = 8525 / 255 = 33.
       const int t = s * d / 255, u = (255 - d) * (255 - s) / 255;
       // D weighs between Multiply and Screen, and each half is floored on its own: 55 * 78 / 255
       // = 16 plus 200 * 222 / 255 = 174 gives 190. A single division of the sum could differ by
       // one.
       return (255 - d) * t / 255 + d * (255 - u) / 255;
     }},
    {M::HardLight, [](int d, int s) { return s < 128 ? d * s / 128 : 255 - (255 - d) * (255 - s) / 128; }},
    {M::VividLight,
     [](int d, int s) {
       // Both divisors can be zero, so either channel at 255 means no blend. The limit applies
       // after halving: D = 200 and S = 100 give (258 + 181) / 2 = 219, although the first
       // quotient alone exceeds 255.
       return s == 255 || d == 255 ? -1 : std::min(255, (d * d / (255 - s) + s * s / (255 - d)) / 2);
     }},
    {M::LinearLight, [](int d, int s) { return d == 255 ? 255 : std::min(255, s * s / (255 - d)); }},
    {M::PinLight, [](int d, int s) { return s >= 128 ? std::max(d, 2 * (s - 128)) : std::min(d, 2 * s); }},
    {M::HardMix, [](int d, int s) { return d + s > 255 ? 255 : 0; }},
    {M::Difference, [](int d, int s) { return std::abs(d - s); }},
    {M::Exclusion, [](int d, int s) { return d + s - d * s / 128; }},
    {M::Additive, [](int d, int s) { return std::min(255, d + s); }},
    {M::Reflect, [](int d, int s) { return s == 255 ? -1 : std::min(255, d * d / (255 - s)); }},
    {M::Glow, [](int d, int s) { return d == 255 ? 255 : std::min(255, s * s / (255 - d)); }},
    {M::Heat, [](int d, int s) { return d == 0 ? 0 : std::max(0, 255 - (255 - s) * (255 - s) / d); }},
    {M::Freeze, [](int d, int s) { return s == 0 ? 0 : std::max(0, 255 - (255 - d) * (255 - d) / s); }},
    {M::Average, [](int d, int s) { return (d + s) / 2; }},
    {M::BrightLight, [](int d, int s) { return int(std::lround(std::sqrt(double(d * s)))); }},
    {M::Negation, [](int d, int s) { return 255 - std::abs(255 - d - s); }},
    {M::Substractive, [](int d, int s) { return std::max(0, d + s - 256); }},
};

template <std::size_t... I>
auto OperationTable8(std::index_sequence<I...>) {
  return std::array<uint8_t (*)(uint8_t, uint8_t, uint8_t, uint8_t), sizeof...(I)>{
      &ChannelOperation8<M(int(M::Multiply) + I)>...};
}

// The mode must lie within the 26 values from Multiply on, as the index is not checked. The
// channel arguments must be 0 to 255, since the casts to uint8_t would silently wrap anything
// else.
uint8_t Operation8(M mode, int d, int s, int w, int da) {
  static const auto table = OperationTable8(std::make_index_sequence<26>());
  return table[int(mode) - int(M::Multiply)](uint8_t(d), uint8_t(s), uint8_t(w), uint8_t(da));
}

// With an opaque destination and full weight the operation returns the blend value itself.
TEST(ChannelOperation8, OpaqueFullWeightGivesTheBlendValueForAllPairs) {
  for (const TBlendCase8& c : kBlendCases8) {
    SCOPED_TRACE(int(c.mode));
    for (int d = 0; d < 256; ++d)
      for (int s = 0; s < 256; ++s) {
        // Without a blend value the source itself is expected, as for ColorDodge with S = 255.
        const int expected = c.value(d, s) < 0 ? s : c.value(d, s);
        ASSERT_EQ(Operation8(c.mode, d, s, 255, 255), expected) << "d " << d << " s " << s;
      }
  }
}

// The shift divides by 256 while the full weight is 255, so both ends are handled apart: from 0 to
// 255 at weight 255 the formula alone would give 65025 >> 8 = 254. In between the result is
// floored, so Mix8(100, 255, 128) = 45440 >> 8 = 177. The sum equals x * (256 - t) + y * t and is
// never negative.
int Mix8(int x, int y, int t) { return t == 0 ? x : t == 255 ? y : (x * 256 + (y - x) * t) >> 8; }

// The general scheme: S' = mix(S, B, DA) (S when DA = 0 or no blend), then mix(D, S', W).
TEST(ChannelOperation8, MixesThroughDestinationAlphaAndWeight) {
  for (const TBlendCase8& c : kBlendCases8) {
    SCOPED_TRACE(int(c.mode));
    // Steps of 5 and 3 both divide 255, so the grid contains 0 and 255, where the formulas have
    // their special cases.
    for (int d = 0; d < 256; d += 5)
      for (int s = 0; s < 256; s += 3)
        for (int da : {0, 1, 128, 254, 255})
          for (int w : {0, 1, 100, 254, 255}) {
            const int b = c.value(d, s);
            // For Multiply with D = 200, S = 100 and both W and DA at 128, b is 78, this step
            // gives Mix8(100, 78, 128) = 89, and the mix with the weight gives 144.
            const int blended = da == 0 || b < 0 ? s : Mix8(s, b, da);
            ASSERT_EQ(Operation8(c.mode, d, s, w, da), Mix8(d, blended, w)) << d << " " << s << " " << w << " " << da;
          }
  }
}

// Darken and Lighten compare S with X = mix(S, D, DA), the destination seen through its own
// transparency, and move D towards their target with the weight: mix(D, T, W).
TEST(ChannelOperation8, DarkenAndLightenMoveTheDestinationTowardsTheirTarget) {
  for (int d = 0; d < 256; d += 3)
    for (int s = 0; s < 256; s += 5)
      for (int da : {0, 1, 90, 128, 200, 254, 255})
        for (int w : {0, 1, 2, 128, 254, 255}) {
          // A transparent destination takes the source whatever the weight.
          const int x = Mix8(s, d, da);
          // The target is the smaller of S and X. With D = 100, S = 50, W = 128 and DA = 200, X is
          // 89, the target is 50 and the result 75.
          const int darker = da == 0 ? s : Mix8(d, s > x ? x : s, w);
          const int lighter = da == 0 ? s : Mix8(d, s < x ? x : s, w);
          ASSERT_EQ(ChannelOperation8<M::Darken>(d, s, w, da), darker) << d << " " << s << " " << w << " " << da;
          ASSERT_EQ(ChannelOperation8<M::Lighten>(d, s, w, da), lighter) << d << " " << s << " " << w << " " << da;
        }
}

// Over a half transparent destination the result moves from D in proportion to the weight
// towards the full-weight result, and never back: within two levels, one for the floor and one
// for the shift by 8 where the weight's full scale is 255.
TEST(ChannelOperation8, DarkenAndLightenMoveInProportionToTheWeight) {
  // At half alpha X differs from both D and S for most pairs, so the target is neither channel in
  // many cases.
  constexpr int da = 128;
  for (M mode : {M::Darken, M::Lighten})
    for (int d = 0; d < 256; ++d)
      for (int s = 0; s < 256; ++s) {
        // D, S and the alpha are fixed here and only the weight varies, with signed 64-bit values
        // so that differences in either direction can be formed.
        const auto result = [&](int64_t w) { return int64_t(Operation8(mode, d, s, int(w), da)); };
        ASSERT_EQ(FirstWeightOffTheWayToTheTarget(result, d, 255, 1, 2), -1) << int(mode) << " " << d << " " << s;
      }
}

struct TExample8 {
  const char* name;
  M mode;
  // The same order as the parameters of Operation8, followed by its result.
  int d, s, w, da, expected;
};

// Many rows sit on either side of a switch: HardMix changes between sums of 255 and 256, and
// Substractive and LinearBurn of the same pair differ by one, 44 against 45. At weight 0 the
// destination stays, except for Darken and Lighten onto alpha 0, which give S.
const TExample8 kExamples8[] = {
    {"Multiply mixes through half alpha", M::Multiply, 200, 100, 128, 128, 144},
    {"Darken of a darker source moves D half way to S", M::Darken, 100, 50, 128, 200, 75},
    {"Darken of a white faint source keeps a black half transparent D", M::Darken, 0, 255, 2, 128, 0},
    {"Lighten of a black faint source keeps a white half transparent D", M::Lighten, 255, 0, 2, 128, 254},
    {"Darken onto transparent gives S", M::Darken, 100, 50, 7, 0, 50},
    {"Lighten onto transparent gives S", M::Lighten, 100, 200, 7, 0, 200},
    {"ColorDodge quotient by 127", M::ColorDodge, 100, 128, 255, 255, 201},
    {"ColorDodge of 255 does not blend", M::ColorDodge, 100, 255, 128, 255, Mix8(100, 255, 128)},
    {"ColorBurn of 0 does not blend", M::ColorBurn, 100, 0, 255, 255, 0},
    {"Heat of D = 0", M::Heat, 0, 77, 255, 255, 0},
    {"Freeze of S = 0", M::Freeze, 77, 0, 255, 255, 0},
    {"Screen of white", M::Screen, 255, 13, 255, 255, 255},
    {"Screen of black", M::Screen, 0, 0, 255, 255, 0},
    {"BrightLight root", M::BrightLight, 100, 200, 255, 255, 141},
    {"Substractive subtracts 256", M::Substractive, 200, 100, 255, 255, 44},
    {"LinearBurn subtracts 255", M::LinearBurn, 200, 100, 255, 255, 45},
    {"Exclusion of white on white", M::Exclusion, 255, 255, 255, 255, 2},
    {"HardMix below the switch", M::HardMix, 128, 127, 255, 255, 0},
    {"HardMix above the switch", M::HardMix, 128, 128, 255, 255, 255},
    {"Overlay multiplies below half", M::Overlay, 127, 200, 255, 255, 127 * 200 >> 7},
    {"HardLight screens from half", M::HardLight, 200, 128, 255, 255, 255 - ((55 * 127) >> 7)},
    {"PinLight max branch from 128", M::PinLight, 10, 128, 255, 255, 10},
    {"Weight 0 keeps D", M::Difference, 90, 200, 0, 255, 90},
    {"Darken at weight 0 keeps a half transparent D", M::Darken, 200, 0, 0, 128, 200},
    {"Lighten at weight 0 keeps a half transparent D", M::Lighten, 50, 255, 0, 128, 50},
    {"Darken at weight 0 keeps a nearly transparent D", M::Darken, 200, 0, 0, 1, 200},
    {"Darken at weight 0 keeps an opaque D", M::Darken, 200, 0, 0, 255, 200},
    {"Darken at weight 0 onto transparent gives S", M::Darken, 200, 0, 0, 0, 0},
    {"Lighten at weight 0 onto transparent gives S", M::Lighten, 50, 255, 0, 0, 255},
    {"Darken at weight 1 barely moves a half transparent D", M::Darken, 200, 0, 1, 128, 199},
};

TEST(ChannelOperation8, NumericExamples) {
  for (const TExample8& e : kExamples8) {
    SCOPED_TRACE(e.name);
    // A non-fatal check, so one wrong row does not hide the rows after it.
    EXPECT_EQ(Operation8(e.mode, e.d, e.s, e.w, e.da), e.expected);
  }
}

}  // namespace
