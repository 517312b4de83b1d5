/*
 * Stamps eraser dabs on one spot of a freshly filled layer and compares the exact bytes of the
 * pixel under them, then calls the per-pixel erase functions directly. Formats with alpha lose
 * alpha, formats without it go to white, and the two other categories tested paint the background
 * or the foreground colour instead.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.Eraser.h"

#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

namespace {

class PaintCoreEraserTest : public TPaintCoreStrokeTest {
protected:
  // Takes the settings by value, so the document set here does not reach the caller's copy and one
  // brush can serve several calls. The flag succeeds is the result expected from the whole run of
  // dabs.
  std::vector<uint8_t> Erase(TPaintCorePaintSettings settings, TZTKColorFormat format, const std::vector<uint8_t>& pixel,
                             int32_t dabs = 1, bool succeeds = true) {
    TPixelLayer* layer = FilledLayer(format, pixel);
    settings.Document = Doc.get();
    EXPECT_EQ(Dabs(settings, std::vector<TPoint>(std::size_t(dabs), TPoint{16, 16})), succeeds);
    return Pixel(layer, 16, 16);
  }
};

TEST_F(PaintCoreEraserTest, RemovesPaint) {
  struct TCase {
    const char* Name;
    TZTKColorFormat Format;
    std::vector<uint8_t> Before;
    uint8_t Opacity;
    int32_t Dabs;
    std::vector<uint8_t> After;
  };
  // 200 at half strength gives (255 - 128) * 200 / 255 = 99, truncated. Two dabs of one stroke
  // compound: 0x8000 becomes 0x4000, then 0x2000. Sixteen-bit channels are listed low byte first,
  // with 0x8000 as full.
  const TCase cases[] = {
      {"RGBA8 full", TZTKColorFormat::RGBA8, {10, 20, 30, 200}, 100, 1, {0, 0, 0, 0}},
      {"RGBA8 half", TZTKColorFormat::RGBA8, {10, 20, 30, 200}, 50, 1, {10, 20, 30, 99}},
      {"RGBA16 half", TZTKColorFormat::RGBA16, {1, 0, 2, 0, 3, 0, 0, 0x80}, 50, 1, {1, 0, 2, 0, 3, 0, 0, 0x40}},
      {"RGBA16 twice", TZTKColorFormat::RGBA16, {1, 0, 2, 0, 3, 0, 0, 0x80}, 50, 2, {1, 0, 2, 0, 3, 0, 0, 0x20}},
      {"RGB8 full", TZTKColorFormat::RGB8, {10, 20, 30}, 100, 1, {255, 255, 255}},
      {"RGB16 full", TZTKColorFormat::RGB16, {1, 0, 2, 0, 3, 0}, 100, 1, {0, 0x80, 0, 0x80, 0, 0x80}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Erase(FlatBrush(3, 0, c.Opacity), c.Format, c.Before, c.Dabs), c.After) << c.Name;
}

TEST_F(PaintCoreEraserTest, BackgroundAndGrainyCategories) {
  TPaintCorePaintSettings settings = FlatBrush(3, 1);
  settings.BackgroundColor = {10, 20, 30};
  EXPECT_EQ(Erase(settings, TZTKColorFormat::RGBA8, {0, 0, 0, 0}), (std::vector<uint8_t>{10, 20, 30, 255}));
  // With full grain the paper picks the colour: 0 gives the foreground, 255 the background.
  settings.BrushSettings.General_BrushCategory = 2;
  settings.ForegroundColor = {200, 100, 50};
  settings.BrushSettings.Grain_Grain = 100;
  settings.PaperData = Paper(0);
  EXPECT_EQ(Erase(settings, TZTKColorFormat::RGBA8, {0, 0, 0, 0}), (std::vector<uint8_t>{200, 100, 50, 255}));
  settings.PaperData = Paper(255);
  EXPECT_EQ(Erase(settings, TZTKColorFormat::RGBA8, {0, 0, 0, 0}), (std::vector<uint8_t>{10, 20, 30, 255}));
}

TEST_F(PaintCoreEraserTest, AnUnsupportedFormatIsReported) {
  Erase(FlatBrush(3, 0), TZTKColorFormat::Gray8, {7}, 1, false);
  EXPECT_EQ(Errors, QStringList{QStringLiteral("Unsupported EraseBlend: 1")});
}

TEST(PaintCoreEraserAlpha, TheAlphaRules) {
  TColorRGBA8 p8{10, 20, 30, 200};
  TPaintCoreBrushMethodEraser::EraseRGBA8(p8, 0);
  EXPECT_EQ(p8, (TColorRGBA8{10, 20, 30, 200}));
  TPaintCoreBrushMethodEraser::EraseRGBA8(p8, 16384);
  EXPECT_EQ(p8.A, (255 - Channel16To8[16384]) * 200 / 255);
  TPaintCoreBrushMethodEraser::EraseRGBA8(p8, 32768);
  EXPECT_EQ(p8, (TColorRGBA8{0, 0, 0, 0}));
  // (32768 - 100) * 1 / 32768 truncates to 0, and a pixel left without alpha loses its colour too.
  TColorRGBA16 p16{1, 2, 3, 1};
  TPaintCoreBrushMethodEraser::EraseRGBA16(p16, 100);
  EXPECT_EQ(p16, (TColorRGBA16{0, 0, 0, 0}));
}

}  // namespace
