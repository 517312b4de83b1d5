/*
 * Checks how the view box colour and line width are written as settings text and read back, with
 * malformed text giving no value.
 */
#include "ui/palettes/NavigatorFrameUnit.Settings.h"

#include <gtest/gtest.h>

namespace NavigatorSettingsTests {

TEST(NavigatorSettings, ViewBoxColorIsSixHexadecimalDigitsRedGreenBlue) {
  // TColorRGB8 is initialized blue first while the text starts with red: 74, 84, 255 become 4A,
  // 54, FF.
  EXPECT_EQ(FormatViewBoxColor(TColorRGB8{255, 84, 74}), QStringLiteral("4A54FF"));
  EXPECT_EQ(ParseViewBoxColor(QStringLiteral("ff0000")), (TColorRGB8{0, 0, 255}));
  EXPECT_EQ(ParseViewBoxColor(QStringLiteral("4A54FF")), (TColorRGB8{255, 84, 74}));
  // The last three have the right length, so a length check alone would let the sign, space or
  // prefix through.
  const char* rejected[] = {"f00", "", "ff00000", "ff00zz", "+f0000", " f0000", "0x0000"};
  for (const char* text : rejected)
    EXPECT_FALSE(ParseViewBoxColor(QString::fromLatin1(text))) << text;
}

TEST(NavigatorSettings, LineWidthNamesInAnyCase) {
  EXPECT_EQ(FormatViewBoxLineWidth(TViewBoxOverlayLineWidth::Thin), QStringLiteral("Thin"));
  EXPECT_EQ(FormatViewBoxLineWidth(TViewBoxOverlayLineWidth::Thick), QStringLiteral("Thick"));
  EXPECT_EQ(ParseViewBoxLineWidth(QStringLiteral("thick")), TViewBoxOverlayLineWidth::Thick);
  EXPECT_EQ(ParseViewBoxLineWidth(QStringLiteral("THIN")), TViewBoxOverlayLineWidth::Thin);
  EXPECT_FALSE(ParseViewBoxLineWidth(QStringLiteral("Medium")));
  EXPECT_FALSE(ParseViewBoxLineWidth(QStringLiteral("Thick ")));
}

} // namespace NavigatorSettingsTests
