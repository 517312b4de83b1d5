/*
 * Formats byte sizes and durations as text and converts between pixels and lengths. The texts
 * depend on the current locale and on a localization object passed in, so the tests fix both. The
 * length conversions depend only on their arguments, the value and the resolution.
 */
#include "core/Velmira.UnitConversion.h"

#include "tests/support/Velmira.LocaleScope.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Made without a translator, it leaves words as they are, so the tables can expect the plain unit
// names.
const TStandInLocalization IdentityLocalization;
}  // namespace

TEST(FormatByteSize, Texts) {
  // Fixes the decimal separator to a point, whatever the machine's settings are.
  const TLocaleScope locale(QLocale::c());
  struct TCase {
    int64_t bytes;
    const char* text;
  };
  // The unit is chosen before rounding: 1073741823 is one byte short of 1 GB and shows as 1024 MB.
  // Kilobytes are cut instead of rounded, so 1048575 gives 1023 KB. Megabytes keep up to two
  // decimals: 1179648 / 1048576 = 1.125 becomes 1.13. Negative sizes stay in bytes.
  const TCase cases[] = {
      {0, "0 bytes"},          {1023, "1023 bytes"},     {1024, "1 KB"},
      {1048575, "1023 KB"},    {1048576, "1 MB"},        {1572864, "1.5 MB"},
      {1179648, "1.13 MB"},    {1073741823, "1024 MB"},  {1073741824, "1 GB"},
      {5368709120, "5 GB"},    {-5, "-5 bytes"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(FormatByteSize(c.bytes, IdentityLocalization), QString::fromUtf8(c.text));
  }
}

TEST(FormatByteSize, UsesTheLocaleSeparatorAndTheTranslator) {
  const TLocaleScope locale(QLocale(QLocale::German, QLocale::Germany));
  const TStandInLocalization german([](const QString& word) { return word == QLatin1String("bytes") ? QStringLiteral("Byte") : word; });
  EXPECT_EQ(FormatByteSize(1572864, german), QStringLiteral("1,5 MB"));
  EXPECT_EQ(FormatByteSize(10, german), QStringLiteral("10 Byte"));
  // The format "0.00" keeps both decimals, where the default drops the trailing zero.
  EXPECT_EQ(FormatByteSizeEx(1572864, QStringLiteral("0.00"), german), QStringLiteral("1,50 MB"));
}

TEST(FormatDuration, Texts) {
  const TLocaleScope locale(QLocale::c());
  struct TCase {
    const char* name;
    std::chrono::nanoseconds duration;
    const char* text;
  };
  // Seconds are rounded to a whole number before the unit is chosen, with 1 as the least: 59.6 s
  // becomes 60 and so 1 minute, while 59.4 s stays at 59 seconds. Minutes keep up to two decimals,
  // 61 / 60 giving 1.02, and are the largest unit.
  const TCase cases[] = {
      {"zero", 0ns, "1 seconds"},
      {"400 ms", 400ms, "1 seconds"},
      {"999.4 ms", 999400us, "1 seconds"},
      {"1 s", 1s, "1 seconds"},
      {"2.5 s halves to even", 2500ms, "2 seconds"},
      {"59.4 s", 59400ms, "59 seconds"},
      {"59.6 s", 59600ms, "1 minutes"},
      {"90 s", 90s, "1.5 minutes"},
      {"61 s", 61s, "1.02 minutes"},
      {"2 h", 2h, "120 minutes"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatDuration(c.duration, IdentityLocalization), QString::fromUtf8(c.text));
  }
}

TEST(UnitConversion, PixelsToLengths) {
  EXPECT_FLOAT_EQ(PixelsToInches(300, 300), 1.0f);
  EXPECT_FLOAT_EQ(PixelsToCentimeters(300, 300), 2.54f);
  EXPECT_FLOAT_EQ(PixelsToMillimeters(300, 300), 25.4f);
  // A resolution of zero or less counts as 72, so 300 pixels are about 4.17 inches.
  EXPECT_FLOAT_EQ(PixelsToInches(300, 0), float(300.0 / 72.0));
  EXPECT_FLOAT_EQ(PixelsToCentimeters(300, -1), float(300.0 / 72.0 * 2.54));
  EXPECT_FLOAT_EQ(PixelsToMillimeters(300, 0), float(300.0 / 72.0 * 25.4));
}

TEST(UnitConversion, LengthsToPixelsRoundHalvesToEven) {
  EXPECT_EQ(InchesToPixels(2.5f, 1), 2);
  EXPECT_EQ(InchesToPixels(3.5f, 1), 4);
  EXPECT_EQ(InchesToPixels(1.0f, 300), 300);
  EXPECT_EQ(CentimetersToPixels(2.54f, 300), 300);
  EXPECT_EQ(MillimetersToPixels(25.4f, 300), 300);
  // In this direction a zero resolution is not replaced by 72, which would give 360 pixels; the
  // result is 0.
  EXPECT_EQ(InchesToPixels(5.0f, 0), 0);
  EXPECT_EQ(MillimetersToPixels(5.0f, 0), 0);
  EXPECT_EQ(InchesToPixels(1e30f, 1000), std::numeric_limits<int32_t>::max()) << "saturates";
  EXPECT_EQ(InchesToPixels(-1e30f, 1000), std::numeric_limits<int32_t>::min()) << "saturates";
}
