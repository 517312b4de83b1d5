#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.h"

#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.Context.h"
#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.Renderer.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

class PaintCoreBrushTypeHairyBrushTest : public TPaintCoreStrokeTest {
protected:
  TPaintCorePaintSettings Hairy(uint16_t size = 20) {
    TPaintCorePaintSettings settings = Brush(0, 0, size);
    settings.BrushSettings.General_BrushType = TPaintCoreBrushTypeHairyBrush::TypeID;
    settings.BrushSettings.HairyBrush_BristleSize = 4;
    settings.BrushSettings.Well_Resat = 0;
    return settings;
  }
  TPaintCoreBrushTypeHairyBrush& Type() {
    return dynamic_cast<TPaintCoreBrushTypeHairyBrush&>(*Engine->BrushOperators().GetType(6));
  }
  // Starts a stroke and lets its first dab load the bristles at (30, 30).
  void StartAt30(const TPaintCorePaintSettings& settings) {
    ASSERT_TRUE(Engine->StartPainting(settings, At(30, 30)));
    TPaintCorePaintInput first = At(30, 30);
    first.Spacing = TPaintCorePaintSpacing::Ignore;
    ASSERT_TRUE(Engine->PaintTo(first));
  }
  std::vector<int32_t> Counters() {
    std::vector<int32_t> counters;
    for (int32_t i = 0; i < Type().Bristles().GetCount(); ++i)
      counters.push_back(Type().Bristles().GetBristles(i).ResaturationCounter);
    return counters;
  }
  // Drags every bristle from (30, 30) to stop over the whole layer with a renderer of its own.
  void Drag(float stopX, float stopY) {
    TPaintCoreRendererContext context(*Engine);
    context.Setup(&Engine->PaintData());
    context.Initialize(32, 32, 64, 64, 1);
    TPaintCoreHairyBrushRenderer renderer(Engine->PaintData(), context, TPaintCoreHairyBrushBufferSource::Pixel,
                                          *Engine->Find<TPaintCoreMergeProcs>());
    renderer.DrawBristles(Type().Bristles(), Engine->Colors(), {30, 30}, {stopX, stopY}, 1, 1);
    context.Finalize();
  }
};

TEST_F(PaintCoreBrushTypeHairyBrushTest, TipParametersFollowTheBrushSettings) {
  struct TCase {
    uint16_t Size;
    uint8_t Feature;
    uint16_t BristleSize;
    int32_t Count, Bristle;
  };
  const TCase cases[] = {{20, 0, 50, 100, 2}, {100, 5, 50, 200, 10}, {100, 20, 4, 500, 4}, {999, 1, 50, 120, 50},
                         {25, 1, 50, 120, 2}, {35, 1, 50, 120, 4}};
  for (const TCase& c : cases) {
    TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
    settings.Size_Size = c.Size;
    settings.General_Feature = c.Feature;
    settings.HairyBrush_BristleSize = c.BristleSize;
    const TPaintCoreBristleParameters p = TPaintCoreBrushTypeHairyBrush::BristleParameters(settings);
    EXPECT_EQ(p.BristleCount, c.Count) << c.Size;
    EXPECT_EQ(p.BristleSize, c.Bristle) << c.Size;
    EXPECT_EQ(p.MainSize, c.Size);
  }
}

TEST_F(PaintCoreBrushTypeHairyBrushTest, StrokesReuseTheLayoutUntilTheTipChanges) {
  NewDocument(64, 64);
  AddLayer(64, 64, TZTKColorFormat::RGBA8);
  TPaintCorePaintSettings settings = Hairy();
  ASSERT_TRUE(Stroke(settings, {At(10, 10), At(40, 10)}));
  ASSERT_TRUE(Stroke(settings, {At(10, 20), At(40, 20)}));
  EXPECT_EQ(Type().Bristles().BuildCount(), 1);
  settings.BrushSettings.HairyBrush_Clumpiness = 20;
  ASSERT_TRUE(Stroke(settings, {At(10, 30), At(40, 30)}));
  EXPECT_EQ(Type().Bristles().BuildCount(), 2);
}

TEST_F(PaintCoreBrushTypeHairyBrushTest, EachStrokeCountsItsSubPixelCacheLookUps) {
  NewDocument(64, 64);
  AddLayer(64, 64, TZTKColorFormat::RGBA8);
  ASSERT_TRUE(Stroke(Hairy(), {At(10, 10), At(50, 14)}));
  const int64_t long1 = Type().CacheHits() + Type().CacheMisses();
  EXPECT_GT(Type().CacheMisses(), 0);
  ASSERT_TRUE(Stroke(Hairy(), {At(10, 30), At(22, 33)}));
  const int64_t short1 = Type().CacheHits() + Type().CacheMisses();
  EXPECT_GT(short1, 0);
  EXPECT_LT(short1, long1);
}

TEST_F(PaintCoreBrushTypeHairyBrushTest, AOnePointStrokePaintsNothing) {
  NewDocument(64, 64);
  TPixelLayer* layer = AddLayer(64, 64, TZTKColorFormat::RGBA8);
  const std::vector<uint8_t> before = ReadAll(layer->Pixel());
  ASSERT_TRUE(Dabs(Hairy(), {{30, 30}}));
  EXPECT_EQ(ReadAll(layer->Pixel()), before);
  ASSERT_TRUE(Dabs(Hairy(), {{30, 30}, {36, 30}}));
  EXPECT_NE(ReadAll(layer->Pixel()), before);
  EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(PaintCoreBrushTypeHairyBrushTest, EveryPixelStepStampsOnce) {
  FilledLayer(TZTKColorFormat::RGB8, {255, 255, 255}, 64);
  StartAt30(Hairy());
  const std::vector<int32_t> start = Counters();
  ASSERT_FALSE(start.empty());
  Drag(30.4f, 30);
  EXPECT_EQ(Counters(), start);
  // Well_Resat 0 spends the least paint, the table's value of 1, per stamp.
  Drag(33, 30);
  for (std::size_t i = 0; i < start.size(); ++i) EXPECT_EQ(Counters()[i], start[i] - 3 * 129) << i;
  EXPECT_TRUE(Engine->StopPainting(At(33, 30)));
}

TEST_F(PaintCoreBrushTypeHairyBrushTest, NoBleedLeavesTheBristleColoursAlone) {
  // Black paint on a white canvas turns grey as it resaturates; only bleeding picks up the red
  // band the bristles cross.
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {255, 255, 255}, 64);
  std::vector<uint8_t> red;
  for (int32_t i = 0; i < 30 * 64; ++i) red.insert(red.end(), {0, 0, 255});
  layer->Pixel().TileManager()->WriteTileData(34, 0, 63, 63, red.data(), 30 * 3);
  for (uint8_t bleed : {0, 100}) {
    TPaintCorePaintSettings settings = Hairy();
    settings.BrushSettings.Well_Bleed = bleed;
    StartAt30(settings);
    Drag(40, 30);
    int32_t reddened = 0;
    for (int32_t i = 0; i < Type().Bristles().GetCount(); ++i) {
      const TPaintCoreHairyBrushBristleItem& b = Type().Bristles().GetBristles(i);
      EXPECT_EQ(b.BleedColorValid, bleed != 0);
      reddened += b.OutputColor.R > b.OutputColor.G;
      if (bleed == 0) {
        EXPECT_EQ(b.OutputColor.R, b.OutputColor.G) << i;
        EXPECT_EQ(b.Color, (TColorRGB16{0, 0, 0}));
      }
    }
    if (bleed != 0) {
      EXPECT_GT(reddened, 0);
    }
    EXPECT_TRUE(Engine->StopPainting(At(40, 30)));
  }
}

TEST_F(PaintCoreBrushTypeHairyBrushTest, InvertedImpastoFlipsTheRidges) {
  std::vector<std::vector<uint8_t>> depths;
  for (uint8_t invert : {0, 1}) {
    NewDocument(64, 64);
    TPixelLayer* layer = AddLayer(64, 64, TZTKColorFormat::RGBA8);
    // A flat surface, so that each ridge's lean shows against 128.
    layer->AddImpasto();
    std::vector<uint8_t> flat;
    for (int32_t i = 0; i < 64 * 64; ++i) flat.insert(flat.end(), {128, 128, 255});
    layer->Impasto().TileManager()->WriteTileData(0, 0, 63, 63, flat.data(), 64 * 3);
    TPaintCorePaintSettings settings = Hairy();
    settings.BrushSettings.Impasto_DrawTo = TPaintCoreImpastoDrawTo::Depth;
    settings.BrushSettings.Impasto_Depth = 100;
    settings.BrushSettings.Impasto_Invert = invert;
    ASSERT_TRUE(Dabs(settings, {{30, 30}, {40, 30}}));
    EXPECT_TRUE(Errors.isEmpty());
    ASSERT_TRUE(layer->HasImpasto());
    depths.push_back(ReadAll(layer->Impasto()));
  }
  // Where one ridge leans one way on X, the inverted one leans the other way.
  int32_t compared = 0;
  for (std::size_t i = 0; i + 2 < depths[0].size(); i += 3) {
    const int32_t a = depths[0][i] - 128, b = depths[1][i] - 128;
    if (std::abs(a) < 8) continue;
    EXPECT_LT(a * b, 0) << i / 3;
    ++compared;
  }
  EXPECT_GT(compared, 5);
}

TEST_F(PaintCoreBrushTypeHairyBrushTest, OtherFormatsRaise) {
  FilledLayer(TZTKColorFormat::Gray8, {255});
  ASSERT_TRUE(Dabs(Hairy(), {{30, 30}}));
  StartAt30(Hairy());
  TPaintCorePaintInput next = At(36, 30);
  next.Spacing = TPaintCorePaintSpacing::Ignore;
  EXPECT_FALSE(Engine->PaintTo(next));
  EXPECT_EQ(Errors, QStringList{QStringLiteral("Unsupported MergeBlendEx: 1")});
  EXPECT_TRUE(Engine->StopPainting(next));
}

}  // namespace
