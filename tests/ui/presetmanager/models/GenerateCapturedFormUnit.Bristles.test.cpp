// The bristle generator: sizes, the bristle count over the spacing, the clean rim, the Gray8
// form, determinism and the small bristles at the rim (run under AddressSanitizer).

#include "ui/presetmanager/models/GenerateCapturedFormUnit.Bristles.h"
#include "ui/presetmanager/models/GenerateCapturedFormUnit.RandomTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace BristlesTests {

constexpr auto Dull = TPaintCoreBrushProfile::Dull;

uint16_t Gray16At(const TPaintCoreBuffer& buffer, int32_t x, int32_t y) {
  uint16_t value;
  std::memcpy(&value, buffer.Pixel(x, y), 2);
  return value;
}

TEST(BristleGenerator, SideIsSizePlusTwiceHalfTheBristle) {
  struct TCase {
    uint16_t Size, Amount, Bristle, Clump;
    int32_t Side;
  };
  for (const TCase& c : {TCase{80, 500, 20, 0, 100}, TCase{180, 1000, 50, 0, 230}, TCase{2, 100, 2, 0, 4},
                         TCase{250, 500, 50, 0, 255}}) {
    TPaintCoreBuffer brush;
    GenerateBristleBrush(brush, c.Size, Dull, c.Amount, c.Bristle, c.Clump, Dull);
    EXPECT_EQ(brush.Width(), c.Side) << c.Size;
    EXPECT_EQ(brush.Height(), c.Side) << c.Size;
    EXPECT_EQ(brush.Format(), TZTKColorFormat::Gray16);
  }
}

TEST(BristleGenerator, AmountSpreadsTheSpiral) {
  TPaintCoreBuffer brush;
  const int32_t dense = GenerateBristleBrush(brush, 180, Dull, 100, 20, 0, Dull);
  EXPECT_GT(dense, 3300);
  EXPECT_LT(dense, 3900);
  const int32_t sparse = GenerateBristleBrush(brush, 180, Dull, 1000, 20, 0, Dull);
  EXPECT_GT(sparse, 30);
  EXPECT_LT(sparse, 50);
  // The first step lies at the centre, so even the widest spacing draws a bristle.
  EXPECT_GE(GenerateBristleBrush(brush, 10, Dull, 1000, 2, 0, Dull), 1);
}

TEST(BristleGenerator, HardnessFollowsTheMaskAndZeroPlacesNone) {
  EXPECT_EQ(BristleHardness(0), 0);
  EXPECT_EQ(BristleHardness(1), 100);
  EXPECT_EQ(BristleHardness(2570), 100);
  EXPECT_EQ(BristleHardness(2571), 95);
  EXPECT_EQ(BristleHardness(8224), 95);
  EXPECT_EQ(BristleHardness(8225), 90);
  EXPECT_EQ(BristleHardness(16447), 90);
  EXPECT_EQ(BristleHardness(16448), 85);
  EXPECT_EQ(BristleHardness(32768), 85);
  // Without clumpiness the size depends on the mask alone; with it the table value moves it.
  EXPECT_EQ(BristleDiameter(20, 0, 3, 32768), 12);
  EXPECT_EQ(BristleDiameter(20, 0, 0, 0), 10);
  EXPECT_EQ(BristleDiameter(20, 50, 0, 0), 3 + 10);
  EXPECT_EQ(BristleDiameter(2, 50, 3, 0), 1);
}

TEST(BristleGenerator, RimStaysClean) {
  TPaintCoreBuffer brush;
  GenerateBristleBrush(brush, 80, Dull, 500, 20, 0, Dull);
  // The corners lie outside the round brush and its bristles.
  EXPECT_EQ(Gray16At(brush, 0, 0), 0);
  EXPECT_EQ(Gray16At(brush, 99, 99), 0);
  EXPECT_GT(Gray16At(brush, 50, 50), 0);
}

TEST(BristleGenerator, Gray8GoesThroughTheChannelTable) {
  TPaintCoreBuffer brush = TPaintCoreBuffer::Create(4, 1, TZTKColorFormat::Gray16);
  const std::array<uint16_t, 4> values{32768, 16384, 64, 0};
  std::memcpy(brush.Data(), values.data(), 8);
  const TPaintCoreBuffer gray = BristleBrushToGray8(brush);
  ASSERT_EQ(gray.Format(), TZTKColorFormat::Gray8);
  EXPECT_EQ(gray.Data()[0], 255);
  EXPECT_EQ(gray.Data()[1], 128);
  EXPECT_EQ(gray.Data()[2], 0);
  EXPECT_EQ(gray.Data()[3], 0);
}

TEST(BristleGenerator, EqualParametersGiveEqualBytes) {
  TPaintCoreBuffer first, second;
  GenerateBristleBrush(first, 120, Dull, 300, 30, 40, Dull);
  GenerateBristleBrush(second, 120, Dull, 300, 30, 40, Dull);
  ASSERT_EQ(first.Size(), second.Size());
  EXPECT_EQ(std::memcmp(first.Data(), second.Data(), first.Size()), 0);
}

TEST(BristleGenerator, SmallBristlesAtTheRimStayInside) {
  // Half a bristle of 2 or 3 is 1 while its dab is 5 wide: the rim's dabs are clipped.
  for (uint16_t bristle : {2, 3})
    for (uint16_t size : {2, 3, 7, 40, 180})
      for (uint16_t amount : {100, 1000}) {
        TPaintCoreBuffer brush;
        GenerateBristleBrush(brush, size, Dull, amount, bristle, 50, Dull);
        EXPECT_EQ(brush.Width(), size + 2 * (bristle / 2));
      }
}

TEST(BristleRandomTable, ValuesAreEvenlySpreadOverZeroToThree) {
  std::array<int32_t, 4> counts{};
  for (int32_t row = 0; row < BristleRandomTableSide; ++row)
    for (int32_t column = 0; column < BristleRandomTableSide; ++column) {
      const uint8_t value = BristleRandomValue(row, column);
      ASSERT_LE(value, 3);
      ++counts[value];
    }
  for (int32_t count : counts)
    EXPECT_EQ(count, 16384);
  // No runs along a row: neighbours differ about three times in four.
  int32_t changes = 0;
  for (int32_t column = 1; column < BristleRandomTableSide; ++column)
    changes += BristleRandomValue(128, column) != BristleRandomValue(128, column - 1);
  EXPECT_GT(changes, 150);
}

}  // namespace BristlesTests
