/*
 * Strokes and single dabs are run through the engine on small layers, and the resulting brush
 * settings, pixels or error list are compared with what smearing must leave behind.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.Smear.h"

#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

namespace {

class PaintCoreSmearTest : public TPaintCoreStrokeTest {};

TEST_F(PaintCoreSmearTest, ForcesItsOwnSpacing) {
  NewDocument(64, 64);
  AddLayer(64, 64, TZTKColorFormat::RGBA8);
  TPaintCorePaintSettings settings = Brush(4, 1);
  // 250 is deliberately far from the 2 expected below, so a pass means the requested value was
  // replaced by the time painting started, and was still replaced after a move.
  settings.BrushSettings.Spacing_Spacing = 250;
  ASSERT_TRUE(Engine->StartPainting(settings, At(5, 5)));
  EXPECT_EQ(Engine->PaintData().BrushSettings().Spacing_Spacing, 2);
  ASSERT_TRUE(Engine->PaintTo(At(30, 5)));
  EXPECT_EQ(Engine->PaintData().BrushSettings().Spacing_Spacing, 2);
  EXPECT_EQ(Engine->PaintData().BrushSettings().Spacing_MinSpacing, 1);
  EXPECT_TRUE(Engine->StopPainting(At(30, 5)));
}

TEST_F(PaintCoreSmearTest, TheFirstDabPicksUpItsOwnFootprint) {
  NewDocument(32, 32);
  TPixelLayer* layer = AddLayer(32, 32, TZTKColorFormat::RGB8);
  std::vector<uint8_t> pattern(32 * 32 * 3);
  // The bytes wrap modulo 256, so neighbouring pixels differ and a dab that put its paint back
  // even one pixel off would show.
  for (std::size_t i = 0; i < pattern.size(); ++i) pattern[i] = uint8_t(i * 7);
  layer->Pixel().TileManager()->WriteTileData(0, 0, 31, 31, pattern.data(), 32 * 3);
  ASSERT_TRUE(Dabs(Brush(4, 0, 9), {{16, 16}}));
  EXPECT_EQ(ReadAll(layer->Pixel()), pattern);
}

TEST_F(PaintCoreSmearTest, CarriesPaintIntoAnEmptyArea) {
  NewDocument(64, 32);
  TPixelLayer* layer = AddLayer(64, 32, TZTKColorFormat::RGBA8);
  Fill(layer->Pixel(), {0, 0, 24, 32}, 200);
  ASSERT_TRUE(Stroke(Brush(4, 1, 9), {At(16, 16), At(44, 16)}));
  EXPECT_TRUE(Errors.isEmpty());
  // The fill ends at x = 24, so any alpha at x = 30 was carried there by the stroke.
  EXPECT_GT(Pixel(layer, 30, 16)[3], 0);
  const auto after = ReadAll(layer->Pixel());
  for (std::size_t at = 0; at < after.size(); at += 4)
    if (after[at + 3] == 0) {
      // The OR is 0 only if all three colour channels are 0.
      ASSERT_EQ(after[at] | after[at + 1] | after[at + 2], 0) << at;
    }
}

TEST_F(PaintCoreSmearTest, AnUnsupportedFormatIsReported) {
  FilledLayer(TZTKColorFormat::Gray8, {7});
  Dabs(Brush(4, 0, 9), {{16, 16}});
  EXPECT_EQ(Errors, QStringList{QStringLiteral("Unsupported SmearBlend: 1")});
}

}  // namespace
