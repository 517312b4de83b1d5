/*
 * Paints overlapping dabs and checks that the brush opacity caps a whole stroke, that a grainy
 * edge moves toward that cap by a further share, and that an unsupported format reports an error.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.MildCover.h"

#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

namespace {

class PaintCoreMildCoverTest : public TPaintCoreStrokeTest {};

TEST_F(PaintCoreMildCoverTest, OverlappingDabsOfAStrokeStopAtTheBrushOpacity) {
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGBA8, {255, 255, 255, 255});
  TPaintCorePaintSettings settings = FlatBrush(1, 0, 50);
  settings.Document = Doc.get();
  ASSERT_TRUE(Dabs(settings, std::vector<TPoint>(10, TPoint{16, 16})));
  const std::vector<uint8_t> once = Pixel(layer, 16, 16);
  EXPECT_NEAR(once[0], 128, 1);
  EXPECT_EQ(once[3], 255);
  // A new stroke starts from the 128 left by the first one and halves it again, to 64.
  ASSERT_TRUE(Dabs(settings, std::vector<TPoint>(10, TPoint{16, 16})));
  EXPECT_NEAR(Pixel(layer, 16, 16)[0], 64, 1);
  EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(PaintCoreMildCoverTest, GrainyEdgeMovesByTheOpacity) {
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB16, {0, 0x80, 0, 0x80, 0, 0x80});
  TPaintCorePaintSettings settings = FlatBrush(1, 4, 10);
  settings.Document = Doc.get();
  settings.BrushSettings.Grain_Grain = 0;
  settings.PaperData = Paper(255);
  ASSERT_TRUE(Dabs(settings, {{16, 16}}));
  // Target 32768 - 3277 (the paint at the brush opacity over white), approached by 3277.
  const std::vector<uint8_t> p = Pixel(layer, 16, 16);
  // The gap of 3277 is covered by 3277 / 32768 of itself, about 328, so 32768 - 328 = 32440. The
  // channel is put together low byte first.
  EXPECT_NEAR(p[0] | (p[1] << 8), 32440, 2);
}

TEST_F(PaintCoreMildCoverTest, AnUnsupportedFormatIsReported) {
  FilledLayer(TZTKColorFormat::Gray8, {7});
  TPaintCorePaintSettings settings = FlatBrush(1, 0);
  settings.Document = Doc.get();
  Dabs(settings, {{16, 16}});
  EXPECT_EQ(Errors, QStringList{QStringLiteral("Unsupported MildBlend: 1")});
}

}  // namespace
