/*
 * Converts lengths between pixels, inches, centimeters and millimeters at a given resolution and
 * checks rounding, saturation, names and indexes. Pixel values are rounded up, while the physical
 * units round halves to even. A unit outside the known four gives -1 pixels or an empty name. Some
 * expected values come from PixelsToMillimeters, so these conversions must agree with the general
 * unit conversions.
 */
#include "core/Velmira.MeasurementUnit.h"

#include "core/Velmira.UnitConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// The known units have the indexes 0 to 3, so 7 makes a value that is none of them.
const TMeasurementUnit Unknown = IndexToMeasurementUnit(7);
}

TEST(MeasurementUnit, ToPixels) {
  EXPECT_EQ(MeasurementToPixels(TMeasurementUnit::Pixel, 10.2f, 300), 11) << "ceiling";
  EXPECT_EQ(MeasurementToPixels(TMeasurementUnit::Pixel, 10.0f, 300), 10);
  EXPECT_EQ(MeasurementToPixels(TMeasurementUnit::Inch, 2.5f, 1), 2) << "halves to even";
  EXPECT_EQ(MeasurementToPixels(TMeasurementUnit::Inch, 3.5f, 1), 4);
  EXPECT_EQ(MeasurementToPixels(TMeasurementUnit::Centimeter, 2.54f, 300), 300);
  EXPECT_EQ(MeasurementToPixels(TMeasurementUnit::Millimeter, 25.4f, 300), 300);
  EXPECT_EQ(MeasurementToPixels(Unknown, 5.0f, 300), -1);
}

// Values typed in or read from files may be anything: every unit saturates alike.
TEST(MeasurementUnit, ToPixelsSaturates) {
  struct TCase {
    const char* name;
    float value;
    int32_t expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const int32_t max = std::numeric_limits<int32_t>::max(), min = std::numeric_limits<int32_t>::min();
  // Infinities end at the same limits as large finite values, but NaN has no side to go to and
  // becomes 0.
  const TCase cases[] = {
      {"1e30", 1e30f, max}, {"-1e30", -1e30f, min}, {"plus infinity", inf, max},
      {"minus infinity", -inf, min}, {"NaN", std::nanf(""), 0},
  };
  for (TMeasurementUnit unit : {TMeasurementUnit::Pixel, TMeasurementUnit::Inch, TMeasurementUnit::Centimeter,
                                TMeasurementUnit::Millimeter}) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(MeasurementToPixels(unit, c.value, 72), c.expected) << MeasurementUnitToIndex(unit);
    }
  }
}

// Lengths other than millimeters pass through whole pixels first: 299.5 pixels become 300, which
// is one inch at 300, or 25.4 mm; 0.51 inches at 10 become 5 pixels. Millimeters come back
// untouched, where a detour over pixels would turn 3.3 into 2.54. The -1 of an unknown unit is
// converted like any pixel count.
TEST(MeasurementUnit, ToMillimetersPassesThroughWholePixels) {
  EXPECT_EQ(MeasurementToMillimeters(TMeasurementUnit::Millimeter, 3.3f, 10), 3.3f);
  EXPECT_FLOAT_EQ(MeasurementToMillimeters(TMeasurementUnit::Pixel, 299.5f, 300), 25.4f);
  EXPECT_FLOAT_EQ(MeasurementToMillimeters(TMeasurementUnit::Inch, 0.51f, 10), PixelsToMillimeters(5, 10));
  EXPECT_FLOAT_EQ(MeasurementToMillimeters(TMeasurementUnit::Centimeter, 2.54f, 300), 25.4f);
  EXPECT_FLOAT_EQ(MeasurementToMillimeters(Unknown, 1.0f, 254), PixelsToMillimeters(-1, 254));
}

TEST(MeasurementUnit, FromPixels) {
  EXPECT_EQ(PixelsToMeasurement(300, 300, TMeasurementUnit::Pixel), 300.0f);
  EXPECT_FLOAT_EQ(PixelsToMeasurement(300, 300, TMeasurementUnit::Inch), 1.0f);
  EXPECT_FLOAT_EQ(PixelsToMeasurement(300, 300, TMeasurementUnit::Centimeter), 2.54f);
  EXPECT_FLOAT_EQ(PixelsToMeasurement(300, 300, TMeasurementUnit::Millimeter), 25.4f);
  // A resolution of 0 is replaced by 72, which avoids a division by zero.
  EXPECT_FLOAT_EQ(PixelsToMeasurement(300, 0, TMeasurementUnit::Inch), float(300.0 / 72.0));
  EXPECT_EQ(PixelsToMeasurement(300, 300, Unknown), -1.0f);
}

TEST(MeasurementUnit, NamesDecimalsAndIndexes) {
  struct TCase {
    TMeasurementUnit unit;
    const char* name;
    int32_t decimals;
  };
  const TCase cases[] = {{TMeasurementUnit::Pixel, "pixels", 0},
                         {TMeasurementUnit::Inch, "inches", 1},
                         {TMeasurementUnit::Centimeter, "cm", 1},
                         {TMeasurementUnit::Millimeter, "mm", 1}};
  // Counts along with the rows, so the order of the table is part of the test: a unit's row is its
  // index.
  int32_t index = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MeasurementUnitName(c.unit), QString::fromUtf8(c.name));
    EXPECT_EQ(MeasurementUnitDecimals(c.unit), c.decimals);
    EXPECT_EQ(MeasurementUnitToIndex(c.unit), index);
    EXPECT_EQ(IndexToMeasurementUnit(index), c.unit);
    EXPECT_EQ(IndexToMeasurementUnit(index + 256), c.unit) << "modulo 256";
    ++index;
  }
  EXPECT_EQ(MeasurementUnitName(Unknown), QString());
}
