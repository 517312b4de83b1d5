/*
 * Pins how a pen point is stored and how it turns into a point to paint with. Positions, pressure,
 * direction and speed are held as fixed-point integers in which 65536 stands for one. Points are
 * built from pixels and floats or read back from 24-byte records, and the paint point then splits
 * their positions into a whole pixel and a fraction. Most expected values are exact, so a change
 * of rounding, field order or record size shows here.
 */
#include "paintcore/Core.PaintCore.PaintInput.h"
#include "paintcore/Core.PaintCore.PaintPoint.h"

#include "core/base/Core.Exception.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

TEST(PaintInput, CreateFromPixelsAndFloats) {
  const auto input = TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Ignore, 10, 20, 0.5f, 90.0f, 0.25f);
  EXPECT_EQ(input.Spacing, TPaintCorePaintSpacing::Ignore);
  EXPECT_EQ(input.XPosition, 655360);
  EXPECT_EQ(input.YPosition, 1310720);
  EXPECT_EQ(input.Pressure, 32768);
  EXPECT_EQ(input.Direction, 90 * 65536);
  EXPECT_EQ(input.Speed, 16384);
  TPaintCorePaintInput copy = input;
  copy.SetDirection(0.5f / 65536);  // half a unit rounds to even
  EXPECT_EQ(copy.Direction, 0);
  copy.Clear();
  EXPECT_EQ(copy, TPaintCorePaintInput{});
}

TEST(PaintInput, StoredRecordsRoundTripAtTheirOffsets) {
  // With integers throughout, the values are taken as raw fixed-point numbers and not scaled by
  // 65536 as pixels are. 0x01020304 is therefore stored as it stands, and its bytes 4, 3, 2, 1
  // show the little-endian order.
  const std::vector<TPaintCorePaintInput> points = {
      TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, 0x01020304, -1, 65536, 0, 7),
      TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Ignore, 5, 6, 7, 8, 9)};
  const std::vector<uint8_t> bytes = TPaintCorePaintInput::WriteArray(points);
  ASSERT_EQ(bytes.size(), 48u);
  EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12)),
            (std::vector<uint8_t>{0, 0, 0, 0, 4, 3, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(bytes[24], 1);
  EXPECT_EQ(TPaintCorePaintInput::ReadArray(bytes), points);
}

TEST(PaintInput, DamagedRecordsAreRefused) {
  std::vector<uint8_t> bytes(24, 0);
  // 25 bytes are not a whole number of 24-byte records, so the array is refused rather than cut to
  // one record.
  bytes.push_back(0);
  EXPECT_THROW(TPaintCorePaintInput::ReadArray(bytes), EVelmiraError);
  bytes.resize(24);
  bytes[0] = 2;
  try {
    TPaintCorePaintInput::ReadArray(bytes);
    FAIL();
  } catch (const EVelmiraError& error) {
    EXPECT_STREQ(error.what(), "Invalid paint input spacing 2");
  }
  EXPECT_TRUE(TPaintCorePaintInput::ReadArray({}).empty());
}

// -81920 / 65536 is -1.25: the pixel is the floor, -2, but the fraction is 0.25, counted from the
// truncated -1. Below zero, pixel plus fraction therefore does not give the position back.
TEST(PaintPoint, SplitsPositionsIntoPixelAndFraction) {
  const auto point = TPaintCorePaintPoint::Create(
      TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, -81920, 98304, 1, 2, 3));
  EXPECT_EQ(point.XPos, -2);
  EXPECT_FLOAT_EQ(point.XFrac, 0.25f);
  EXPECT_EQ(point.YPos, 1);
  EXPECT_FLOAT_EQ(point.YFrac, 0.5f);
  EXPECT_EQ(point.Pressure, 1);
  const auto fromFloats = TPaintCorePaintPoint::Create(3.75f, -0.5f, 1.0f, 0, 0.5f);
  EXPECT_EQ(fromFloats.XPos, 3);
  EXPECT_FLOAT_EQ(fromFloats.XFrac, 0.75f);
  EXPECT_EQ(fromFloats.YPos, -1);
  EXPECT_FLOAT_EQ(fromFloats.YFrac, 0.5f);
  EXPECT_EQ(fromFloats.Pressure, 65536);
  EXPECT_EQ(fromFloats.Speed, 32768);
}

// The pixel is the floor and the fraction the size of the part past the truncated value, bit
// for bit, on both sides of zero, at the edge of the singles with fractions and beyond it, and
// for what is no number.
TEST(PaintPoint, SplitGivesTheFloorAndTheFractionsSize) {
  const auto expectSplit = [](float value) {
    int32_t pos = 0;
    float frac = 0;
    TPaintCorePaintPoint::Split(value, pos, frac);
    EXPECT_EQ(pos, FloorToInt32(value)) << value;
    const float expected = std::fabs(value - std::trunc(value));
    // Bits are compared because == takes -0.0 for 0.0 and never matches the NaN that an infinity
    // leaves when its truncated value is subtracted.
    EXPECT_EQ(std::bit_cast<uint32_t>(frac), std::bit_cast<uint32_t>(expected)) << value;
  };
  for (const float value : {0.0f, -0.0f, 0.25f, -0.25f, -0.5f, -1.0f, -1.75f, 1023.99994f, -1023.99994f, 8388607.5f,
                            -8388607.5f, 8388608.0f, -8388608.0f, 16777217.0f, 3.0e9f, -3.0e9f, 1.0e30f,
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min()})
    expectSplit(value);
  // A stroke's positions, 1/65536 pixel apart around the origin and far from it.
  for (int64_t v = -300000; v <= 300000; v += 7) {
    expectSplit(static_cast<float>(double(v) / 65536));
    // Around 30000 pixels a single only resolves 1/512 pixel, so the cast rounds these positions
    // before they are split.
    expectSplit(static_cast<float>(double(v + (int64_t(30000) << 16)) / 65536));
  }
  // Starts at 7 so that the 0 expected below must have been written by the call.
  int32_t pos = 7;
  float frac = 0;
  TPaintCorePaintPoint::Split(std::numeric_limits<float>::quiet_NaN(), pos, frac);
  EXPECT_EQ(pos, 0);
  EXPECT_TRUE(std::isnan(frac));
}

// Directions half a turn apart fold together: 270 gives 90 and 181 gives 1. The ends need care: 0
// gives 180 while 180 gives 0, and 359.6 gives exactly 0, not 179.6.
TEST(PaintPoint, FoldedDirection) {
  const struct {
    float Degrees;
    TPaintCoreFixed Expected;
  } cases[] = {{90, 90 * 65536}, {270, 90 * 65536}, {0, 180 * 65536}, {359.6f, 0}, {180, 0}, {181, 1 * 65536}};
  for (const auto& c : cases) {
    TPaintCorePaintPoint point;
    point.Direction = FloatToFixed(c.Degrees);
    EXPECT_EQ(point.FoldedDirection(), c.Expected) << c.Degrees;
  }
}

}  // namespace
