/*
 * Checks the table that turns a bar's positions into values and back. CreateOneThird fills
 * FValues, with one value for each position; GetValue reads it by position and GetIndex finds a
 * position for a value. The two treat bad input differently: GetValue raises for a position
 * outside the table, while GetIndex clamps the value into the range.
 */
#include "ui/panels/BrushPopupFrameUnit.Mapping.h"

#include "core/Core.TypesRegistry.h"

#include <gtest/gtest.h>

namespace {

TMapping ZoomMapping() {
  TMapping mapping;
  mapping.CreateOneThird(6, 3200, 100);
  return mapping;
}

TEST(Mapping, ZoomBarTableCoversSixToThirtyTwoHundredPercentWithHundredAtTheFirstThird) {
  const TMapping mapping = ZoomMapping();
  // Positions run from 0 to the upper end, not from the lower end: 3200 + 1 entries, where 3200 −
  // 6 + 1 would be 3195.
  ASSERT_EQ(mapping.FValues.size(), 3201u);
  const std::pair<int32_t, int32_t> entries[] = {
      {0, 6},       {64, 6},      {107, 10},    {535, 50},    {1000, 93},   {1069, 100}, {1070, 100},
      {1071, 101},  {1500, 726},  {2000, 1454}, {2500, 2181}, {3000, 2909}, {3199, 3199}, {3200, 3200}};
  for (const auto& [position, percent] : entries) {
    EXPECT_EQ(mapping.FValues[static_cast<size_t>(position)], percent) << "position " << position;
    EXPECT_EQ(mapping.GetValue(static_cast<float>(position)), percent) << "position " << position;
  }
  // The lowest positions share the lower end: 0, 6 and 64 all show 6.
  EXPECT_EQ(mapping.FValues[6], 6);
  // The bar's positions never go back on the zoom.
  EXPECT_TRUE(std::is_sorted(mapping.FValues.begin(), mapping.FValues.end()));
}

TEST(Mapping, GetIndexAnswersTheMiddleOfThePositionsShowingAValue) {
  const TMapping mapping = ZoomMapping();
  // Position 1070 still shows 100 and 1071 shows 101, so the answer for 100, 1067, lies inside
  // that run. The run for 6 starts at position 0, and its middle is 34.
  const std::pair<float, int32_t> cases[] = {
      {100, 1067}, {50, 535}, {200, 1139}, {1600, 2100}, {6, 34}, {3200, 3200},
      // Rounded first, halves to even.
      {99.6f, 1067}, {100.5f, 1067},
      // Outside the range the value is clamped into it: beyond 3200 % the bar goes to its end,
      // not to the middle (which would show about 876 %).
      {6400, 3200}, {1e9f, 3200}, {1, 34}, {-50, 34}};
  for (const auto& [value, position] : cases) {
    EXPECT_EQ(mapping.GetIndex(value), position) << "value " << value;
  }
  // Without a table there is nothing to search, and the answer is 0.
  EXPECT_EQ(TMapping{}.GetIndex(100), 0);
}

TEST(Mapping, GetValueOutsideThePositionsRaisesWithThePosition) {
  const TMapping mapping = ZoomMapping();
  // The position is rounded before it is checked, and the message names the rounded one: 3200.6
  // becomes 3201 and is refused. Below, −0.4 becomes 0 and 3200.4 becomes 3200, which are both
  // inside.
  const std::pair<float, QString> cases[] = {{3201, QStringLiteral("Mapping index 3201 out of range")},
                                             {3200.6f, QStringLiteral("Mapping index 3201 out of range")},
                                             {-1, QStringLiteral("Mapping index -1 out of range")}};
  for (const auto& [index, message] : cases) {
    try {
      mapping.GetValue(index);
      ADD_FAILURE() << "no error for " << index;
    } catch (const EArgumentOutOfRange& error) {
      EXPECT_EQ(error.Message(), message);
    }
  }
  EXPECT_EQ(mapping.GetValue(-0.4f), 6);
  EXPECT_EQ(mapping.GetValue(3200.4f), 3200);
}

TEST(Mapping, ARangeTooSmallForItsThirdsIsRefused) {
  // An empty part would divide by zero and give positions no value.
  const std::tuple<float, float, float> ranges[] = {{0, 2, 1}, {5, 5, 5}, {10, 3, 5}, {-3, 30, 10}};
  for (const auto& [min, max, value] : ranges) {
    TMapping mapping;
    EXPECT_THROW(mapping.CreateOneThird(min, max, value), EArgumentOutOfRange) << min << " " << max;
  }
  TMapping small;
  // A span of three is accepted: one step for each third, with the middle value 1 at position 1.
  small.CreateOneThird(0, 3, 1);
  EXPECT_EQ(small.FValues, (std::vector<int32_t>{0, 1, 2, 3}));
}

} // namespace
