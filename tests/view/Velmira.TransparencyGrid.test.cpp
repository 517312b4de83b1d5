/*
 * Follows the transparency grid from preference texts through size and colour values to the pixels
 * drawn into back buffers and QImages. A fake preferences object supplies the texts, and small
 * helpers create RGBA8 buffers and read greys back from them. Squares alternate between the first
 * and second colour of a pair, starting with the first at the top left. The expected pixels sit on
 * both sides of a square's edge, where a wrong side length would show.
 */
#include "view/Velmira.TransparencyGrid.h"

#include "engine/composite/ZTK.BackBuffer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using enum TTransparencyGridSize;

// Preferences holding the two entries as texts; an entry left out reads as an empty value.
class TFakePreferences : public ITransparencyGridPreferences {
public:
  std::map<TPreferencesEntry, QVariant> Values;
  // Looks the entry up with find because operator[] would insert a missing key and cannot be used
  // in a const method.
  QVariant GetValue(TPreferencesEntry entry) const override {
    const auto found = Values.find(entry);
    return found == Values.end() ? QVariant() : found->second;
  }
};

// The grey of pixel (x, y) of a back buffer, after checking that it is grey and opaque.
int GreyAt(const TZTKBackBuffer& buffer, int32_t x, int32_t y) {
  // Uses EXPECT checks, as the ASSERT forms need a function returning void. The first byte is
  // returned even when a check fails, so a coloured pixel reports its own failure besides the
  // caller's. The coordinates must lie inside the buffer.
  const uint8_t* p = buffer.GetPixelPtr(x, y);
  EXPECT_EQ(p[0], p[1]);
  EXPECT_EQ(p[1], p[2]);
  EXPECT_EQ(p[3], 255);
  return p[0];
}

std::unique_ptr<TZTKBackBuffer> Buffer(int32_t width, int32_t height) {
  auto buffer = std::make_unique<TZTKBackBuffer>();
  buffer->SetSize(width, height, TZTKColorFormat::RGBA8);
  return buffer;
}

}  // namespace

TEST(TransparencyGrid, ColourPairs) {
  EXPECT_EQ(TransparencyGridColors(TTransparencyGridColor::Light),
            (TTransparencyGridColors{{204, 204, 204}, {255, 255, 255}}));
  EXPECT_EQ(TransparencyGridColors(TTransparencyGridColor::Medium),
            (TTransparencyGridColors{{102, 102, 102}, {153, 153, 153}}));
  EXPECT_EQ(TransparencyGridColors(TTransparencyGridColor::Dark),
            (TTransparencyGridColors{{0, 0, 0}, {102, 102, 102}}));
  // 7 is outside the named colours and falls back to the Light pair.
  EXPECT_EQ(TransparencyGridColors(TTransparencyGridColor(7)), TransparencyGridColors(TTransparencyGridColor::Light));
}

TEST(TransparencyGrid, PreferenceTextsAndTheirDefaults) {
  struct TCase {
    const char* name;
    // A QVariant rather than a text, so that the last case can pass an entry with no value.
    QVariant size;
    TTransparencyGridSize expected;
  };
  const TCase cases[] = {
      {"lower case", QStringLiteral("large"), Large}, {"exact name", QStringLiteral("Small"), Small},
      {"mixed case", QStringLiteral("nONe"), None},   {"no such name", QStringLiteral("Huge"), Default},
      {"empty text", QStringLiteral(""), Default},    {"no value at all", QVariant(), Default},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TFakePreferences preferences;
    preferences.Values[TPreferencesEntry::TransparencyGridSize] = c.size;
    // The shift is the numeric value of the size. Names match in any letter case, and unknown,
    // empty or absent texts give Default. None is a real name with its own result and must not be
    // confused with a missing value.
    EXPECT_EQ(GetTransparencyGridShift(preferences), int32_t(c.expected));
  }
  TFakePreferences dark;
  dark.Values[TPreferencesEntry::TransparencyGridColor] = QStringLiteral("DARK");
  EXPECT_EQ(GetTransparencyGridColors(dark).First, (TColorRGB8{0, 0, 0}));
  // The temporary holds no entries, so this takes the colour's fallback, Light.
  EXPECT_EQ(GetTransparencyGridColors(TFakePreferences()), TransparencyGridColors(TTransparencyGridColor::Light));
}

TEST(TransparencyGrid, NamesGoBothWays) {
  for (TTransparencyGridSize size : {None, Small, Default, Large}) {
    EXPECT_EQ(TTransparencyGridSizeHelper::FromString(TTransparencyGridSizeHelper::ToString(size)), size);
  }
  EXPECT_EQ(TTransparencyGridColorHelper::ToString(TTransparencyGridColor::Medium), "Medium");
  EXPECT_EQ(TTransparencyGridColorHelper::FromString("medium"), TTransparencyGridColor::Medium);
  // The two conversions differ on an unknown name: FromString throws, while
  // StrToTransparencyGridColor returns the value the caller passed. Dark is passed below because
  // Light, the preference default, could not show which of the two was used.
  EXPECT_THROW(TTransparencyGridSizeHelper::FromString("Tiny"), EVelmiraError);
  EXPECT_EQ(StrToTransparencyGridColor("Grey", TTransparencyGridColor::Dark), TTransparencyGridColor::Dark);
}

TEST(TransparencyGrid, LightDefaultSquaresAreFourPixels) {
  const std::unique_ptr<TZTKBackBuffer> owned = Buffer(12, 12);
  TZTKBackBuffer& buffer = *owned;
  DrawTransparencyGrid(buffer, Default, TTransparencyGridColor::Light);
  for (int32_t y = 0; y < 4; ++y) {
    for (int32_t x = 0; x < 4; ++x) {
      EXPECT_EQ(GreyAt(buffer, x, y), 204) << x << "," << y;
    }
  }
  // The colour follows the parity of x / 4 + y / 4. One step right or down gives 1 and the second
  // colour; (4, 4) and (8, 0) both give 2 and return to the first.
  EXPECT_EQ(GreyAt(buffer, 4, 0), 255);
  EXPECT_EQ(GreyAt(buffer, 0, 4), 255);
  EXPECT_EQ(GreyAt(buffer, 4, 4), 204);
  EXPECT_EQ(GreyAt(buffer, 8, 0), 204);
}

TEST(TransparencyGrid, SquareSidesPerSize) {
  struct TCase {
    TTransparencyGridSize size;
    int32_t side;
  };
  for (const TCase& c : {TCase{Small, 2}, TCase{Default, 4}, TCase{Large, 8}}) {
    SCOPED_TRACE(c.side);
    // 20 pixels leave room for the diagonal probe of the largest case at (8, 8).
    const std::unique_ptr<TZTKBackBuffer> owned = Buffer(20, 20);
    TZTKBackBuffer& buffer = *owned;
    DrawTransparencyGrid(buffer, c.size, TTransparencyGridColor::Medium);
    EXPECT_EQ(GreyAt(buffer, c.side - 1, 0), 102);
    EXPECT_EQ(GreyAt(buffer, c.side, 0), 153);
    EXPECT_EQ(GreyAt(buffer, c.side, c.side), 102);
  }
}

// Without squares no pixel may take the second colour, so the whole area is checked rather than
// single probes.
TEST(TransparencyGrid, SizeNoneIsTheFirstColourEverywhere) {
  const std::unique_ptr<TZTKBackBuffer> owned = Buffer(9, 5);
  TZTKBackBuffer& buffer = *owned;
  DrawTransparencyGrid(buffer, None, TTransparencyGridColor::Light);
  for (int32_t y = 0; y < 5; ++y) {
    for (int32_t x = 0; x < 9; ++x) {
      EXPECT_EQ(GreyAt(buffer, x, y), 204);
    }
  }
}

TEST(TransparencyGrid, BufferFillReadsThePreferences) {
  TFakePreferences preferences;
  preferences.Values[TPreferencesEntry::TransparencyGridSize] = QStringLiteral("Large");
  preferences.Values[TPreferencesEntry::TransparencyGridColor] = QStringLiteral("Dark");
  // One row of 16 pixels holds exactly two Large squares, x 0 to 7 and 8 to 15, so the probes at 7
  // and 8 sit on either side of the edge.
  const std::unique_ptr<TZTKBackBuffer> owned = Buffer(16, 1);
  TZTKBackBuffer& buffer = *owned;
  DrawTransparencyGrid(buffer, preferences);
  EXPECT_EQ(GreyAt(buffer, 7, 0), 0);
  EXPECT_EQ(GreyAt(buffer, 8, 0), 102);
}

TEST(TransparencyGrid, ImagesOfBothByteOrdersAreFilled) {
  for (QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGBA8888, QImage::Format_RGB32}) {
    SCOPED_TRACE(int(format));
    QImage image(10, 7, format);
    // Starting from red makes any pixel the grid missed differ from both greys.
    image.fill(Qt::red);
    DrawTransparencyGrid(image, Small, TTransparencyGridColor::Light);
    // QImage::pixel returns a QRgb whatever the byte order, so the same expectations serve all
    // three formats.
    EXPECT_EQ(image.pixel(1, 1), qRgb(204, 204, 204));
    EXPECT_EQ(image.pixel(2, 1), qRgb(255, 255, 255));
    // Column 9 and row 6 are the last ones of the image. With squares of 2, (9, 5) gives 4 + 2 =
    // 6, even and so the first colour; (9, 6) gives 7 and the second.
    EXPECT_EQ(image.pixel(9, 5), qRgb(204, 204, 204));
    EXPECT_EQ(image.pixel(9, 6), qRgb(255, 255, 255));
  }
}

TEST(TransparencyGrid, AnImageOfAnotherFormatIsRefusedAndLeftAlone) {
  QImage image(4, 4, QImage::Format_RGBA64);
  image.fill(Qt::blue);
  try {
    DrawTransparencyGrid(image, Default, TTransparencyGridColor::Light);
    // Reached only if nothing was thrown; without it the test would pass silently in that case.
    FAIL() << "no error";
  } catch (const ENotImplementedError& e) {
    EXPECT_EQ(e.Message(), QString::asprintf("Transparency grid for PixelFormat %d", int(QImage::Format_RGBA64)));
  }
  // The format has to be rejected before the first pixel is written, or this corner would already
  // be grey.
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue));
}
