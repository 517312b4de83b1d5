/*
 * Checks the mask value the helper gives one pixel against a list of reference colours, and how it
 * writes such a value into a mask. Value8 and Rule cut a case down to a few colours and a
 * threshold, and the 16-bit cases call the helper directly. Together the cases fix the soft ramp
 * beyond the threshold, the part alpha plays, matching per channel, and the answer for an empty
 * list. The last tests cover format queries and the refusal to write into an unsuitable mask
 * format.
 */
#include "core/bitmap/Core.Bitmap.Mask.Helper.h"

#include "tests/core/Core.Logging.Installed.h"

#include <gtest/gtest.h>

namespace {

// The list holds untyped pointers, so each reference is copied to the heap and freed after the
// call, through a cast back to its real type, since a void pointer cannot be deleted.
TColorGray16 Value8(std::vector<TColorRGBA8> refs, TColorRGBA8 p, TBitmapMaskRule rule) {
  TBitmapMaskColors colors;
  for (const auto& r : refs) colors.push_back(new TColorRGBA8(r));
  const TColorGray16 v = TBitmapMaskHelper::GetColorDifference(colors, reinterpret_cast<const uint8_t*>(&p), rule);
  for (const void* c : colors) delete static_cast<const TColorRGBA8*>(c);
  return v;
}

// The alpha flag is derived from the format, so a case cannot claim alpha for a format that has
// none.
TBitmapMaskRule Rule(TZTKColorFormat format, uint32_t threshold, bool antiAlias, bool transparency = false) {
  return {format, threshold, antiAlias, TBitmapMaskHelper::HasAlpha(format), transparency};
}

}  // namespace

TEST(TBitmapMaskHelper, AntiAliasedRampOfAnEightBitSource) {
  struct TCase { const char* name; uint8_t red; TColorGray16 expected; };
  // The reference is 100 and the tolerance 10. The partial values fit (1.5 - distance / 10) * 512:
  // 111 gives 204.8, rounded to 205, and 114 gives 51.2, rounded to 51. At 115 the ramp reaches
  // zero. 95 shows that the distance counts in both directions.
  const TCase cases[] = {{"at the threshold", 110, 255}, {"one beyond", 111, 205}, {"four beyond", 114, 51},
                         {"half again", 115, 0}, {"below", 95, 255}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Value8({{0, 0, 100, 255}}, {0, 0, c.red, 255}, Rule(TZTKColorFormat::RGB8, 10, true)), c.expected);
  }
}

// The ramp ends at 1.5 times the tolerance, so at tolerance 0 it has no width and a channel that
// is one off gets 0 in both modes.
TEST(TBitmapMaskHelper, ToleranceZeroMatchesExactlyWithOrWithoutAntiAliasing) {
  for (bool aa : {false, true}) {
    SCOPED_TRACE(aa);
    EXPECT_EQ(Value8({{1, 2, 3, 255}}, {1, 2, 3, 255}, Rule(TZTKColorFormat::RGB8, 0, aa)), 255);
    EXPECT_EQ(Value8({{1, 2, 3, 255}}, {1, 2, 4, 255}, Rule(TZTKColorFormat::RGB8, 0, aa)), 0);
  }
}

// The pixel equals neither reference as a whole, yet it counts as a full match because each
// channel may find its own.
TEST(TBitmapMaskHelper, SeveralReferencesMatchChannelByChannel) {
  // B from the first reference, G and R from the second.
  EXPECT_EQ(Value8({{10, 0, 0, 255}, {0, 20, 30, 255}}, {10, 20, 30, 255}, Rule(TZTKColorFormat::RGB8, 0, false)), 255);
}

TEST(TBitmapMaskHelper, TransparencyRuleComparesOnlyAlpha) {
  const auto rule = Rule(TZTKColorFormat::RGBA8, 0, false, true);
  // The colours are far apart, but both alphas are 0, and that alone decides.
  EXPECT_EQ(Value8({{0, 0, 0, 0}}, {9, 99, 200, 0}, rule), 255);
  EXPECT_EQ(Value8({{0, 0, 0, 0}}, {0, 0, 0, 1}, rule), 0);
  // Without the rule a transparent pixel is never selected, alpha is not compared.
  const auto plain = Rule(TZTKColorFormat::RGBA8, 0, false, false);
  EXPECT_EQ(Value8({{1, 1, 1, 5}}, {1, 1, 1, 0}, plain), 0);
  EXPECT_EQ(Value8({{1, 1, 1, 5}}, {1, 1, 1, 200}, plain), 255);
}

TEST(TBitmapMaskHelper, NoReferencesSelectNothing) {
  // Threshold 255 would accept any 8-bit colour if there were a reference to measure from; an
  // empty list must still give 0.
  EXPECT_EQ(Value8({}, {0, 0, 0, 255}, Rule(TZTKColorFormat::RGB8, 255, true)), 0);
}

TEST(TBitmapMaskHelper, SixteenBitFullThresholdSelectsEverything) {
  const TColorRGB16 ref{0, 0, 0}, p{32768, 32768, 32768};
  const TBitmapMaskColors colors{&ref};
  EXPECT_EQ(TBitmapMaskHelper::GetColorDifference(colors, reinterpret_cast<const uint8_t*>(&p),
                                                  Rule(TZTKColorFormat::RGB16, 32768, true)),
            32768);
  // 40000 lies above the full scale of 32768, about 1.22 thresholds from the reference. It lands
  // on the ramp: 1.5 * 65536 - 2 * 40000 = 18304.
  const TColorRGB16 q{0, 0, 40000};
  EXPECT_EQ(TBitmapMaskHelper::GetColorDifference(colors, reinterpret_cast<const uint8_t*>(&q),
                                                  Rule(TZTKColorFormat::RGB16, 32768, true)),
            std::nearbyint((1.5f - 40000.0 / 32768) * 65536.0f));
}

TEST(TBitmapMaskHelper, Formats) {
  EXPECT_TRUE(TBitmapMaskHelper::Is8BitFormat(TZTKColorFormat::Impasto8));
  EXPECT_FALSE(TBitmapMaskHelper::Is8BitFormat(TZTKColorFormat::Gray16));
  EXPECT_TRUE(TBitmapMaskHelper::HasAlpha(TZTKColorFormat::RGBA16));
  EXPECT_FALSE(TBitmapMaskHelper::HasAlpha(TZTKColorFormat::RGB8));
}

TEST(TBitmapMaskHelper, SetValueByMaskFormat) {
  uint8_t gray8[2] = {0, 0};
  // A Gray8 mask takes the low byte, 0x34, and the neighbouring byte must stay as it was.
  TBitmapMaskHelper::SetValue(gray8, TZTKColorFormat::Gray8, 0x1234);
  EXPECT_EQ(gray8[0], 0x34);
  EXPECT_EQ(gray8[1], 0);
  uint16_t gray16 = 0;
  TBitmapMaskHelper::SetValue(reinterpret_cast<uint8_t*>(&gray16), TZTKColorFormat::Gray16, 32768);
  EXPECT_EQ(gray16, 32768);
}

TEST(TBitmapMaskHelper, SetValueRefusesOtherFormatsWithALoggedError) {
  // The log has to be installed and its callback set before SetValue runs, or the message would
  // not be collected.
  TInstalledLog installed;
  std::vector<QString> lines;
  installed.Log().SetOnNewMsg([&](const TLogMsg& m) { lines.push_back(m.Msg); });
  uint8_t rgb[3] = {1, 2, 3};
  TBitmapMaskHelper::SetValue(rgb, TZTKColorFormat::RGB8, 255);
  EXPECT_EQ(std::vector<uint8_t>(rgb, rgb + 3), (std::vector<uint8_t>{1, 2, 3}));
  // Asserted, because the next line reads the first message and must not run on an empty list. The
  // refusal shows only in the log and the untouched pixels; nothing is thrown.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "{TBitmapMaskHelper} Unsupported format RGB8");
}
