/*
 * Checks the pixel brush type by painting through the engine and by calling its mask functions
 * directly. PixelBrush supplies the settings for the strokes; the tests then compare single pixels
 * with computed values, or compare whole layers painted in two ways that must agree byte for byte.
 * Those comparisons rebuild the document and write the same pixel pattern before each stroke, so
 * that only the selection or the threading mode differs. The mask test fills the fixture's paint
 * data itself and needs no layer.
 */
#include "paintcore/types/Core.PaintCore.BrushType.Pixel.h"

#include "document/Core.DocumentData.SelectionAccess.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.RowBands.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PaintCoreBrushTypePixelTest : public TPaintCoreStrokeTest {
protected:
  TPaintCorePaintSettings PixelBrush(uint8_t opacity, uint16_t size = 5) {
    TPaintCorePaintSettings settings = Brush(0, 0, size);
    settings.BrushSettings.General_BrushType = TPaintCoreBrushTypePixel::TypeID;
    settings.BrushSettings.Opacity_Opacity = opacity;
    return settings;
  }
};

TEST_F(PaintCoreBrushTypePixelTest, OverlappingDabsNeverGoPastTheStrokeOpacity) {
  // A full channel is 0x8000, so black at opacity 50 over white leaves 0x4000. Blending each dab
  // on its own would give 0x2000 after two dabs and 0x1000 after three.
  const uint8_t grey = Channel16To8[0x4000];
  for (const std::vector<TPoint>& dabs : {std::vector<TPoint>{{10, 10}}, std::vector<TPoint>{{10, 10}, {11, 10}},
                                          std::vector<TPoint>{{10, 10}, {10, 10}, {10, 10}}}) {
    TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {255, 255, 255});
    ASSERT_TRUE(Dabs(PixelBrush(50), dabs));
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(Pixel(layer, 10, 10), (std::vector<uint8_t>{grey, grey, grey})) << dabs.size();
    // A square of side 5 centred on the dab: (8..12) painted, 13 not.
    EXPECT_EQ(Pixel(layer, 8, 8), (std::vector<uint8_t>{grey, grey, grey}));
    EXPECT_EQ(Pixel(layer, 10, 13), (std::vector<uint8_t>{255, 255, 255}));
  }
}

TEST_F(PaintCoreBrushTypePixelTest, TransparentLayersReachTheCappedColour) {
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGBA8, {0, 0, 0, 0});
  ASSERT_TRUE(Dabs(PixelBrush(100, 1), {{4, 4}, {4, 4}}));
  EXPECT_EQ(Pixel(layer, 4, 4), (std::vector<uint8_t>{0, 0, 0, 255}));
  EXPECT_EQ(Pixel(layer, 5, 4), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(PaintCoreBrushTypePixelTest, ADabOpacityOfZeroPaintsNothing) {
  // The opacity follows the pressure by default: no pressure, no opacity.
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {255, 255, 255});
  const std::vector<uint8_t> before = ReadAll(layer->Pixel());
  // The third argument is the pressure. The stroke still succeeds and raises no error; it just
  // leaves the layer as it was.
  ASSERT_TRUE(Stroke(PixelBrush(100), {At(5, 5, 0), At(20, 20, 0)}));
  EXPECT_TRUE(Errors.isEmpty());
  EXPECT_EQ(ReadAll(layer->Pixel()), before);
}

// A selection of the whole layer leaves every mask value as it is, and its strokes test the
// pixels one by one; without one, the rows are cut into covered stretches a few values at a
// time. Both must paint the same, over a layer of varied pixels, with and without a
// transparency lock.
TEST_F(PaintCoreBrushTypePixelTest, StretchesPaintAsTheWalkOverTheSelection) {
  for (const TZTKColorFormat format :
       {TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA16, TZTKColorFormat::RGB8, TZTKColorFormat::RGB16})
    for (bool lock : {false, true}) {
      SCOPED_TRACE(testing::Message() << "format " << int(format) << " lock " << lock);
      std::vector<uint8_t> painted[2];
      for (bool selected : {false, true}) {
        // A fresh document for each run gives both strokes the same starting pixels and leaves no
        // selection from the run before.
        NewDocument(48, 48, ColorModeOf(format));
        TPixelLayer* layer = AddLayer(48, 48, format);
        std::vector<uint8_t> data(std::size_t(48) * 48 * std::size_t(layer->Pixel().Bpp()));
        // Mixes zero and non-zero bytes: the first four are 0, 29, 0 and 87. No byte exceeds 127,
        // so a 16-bit channel stays at or below 0x7F7F, under the full value 0x8000.
        for (std::size_t i = 0; i < data.size(); ++i) data[i] = uint8_t((i * 7) % 13 < 6 ? 0 : (i * 29) % 128);
        // The corners are inclusive, hence 47, while the last argument is the length of a row in
        // bytes.
        layer->Pixel().TileManager()->WriteTileData(0, 0, 47, 47, data.data(), 48 * layer->Pixel().Bpp());
        if (lock) layer->SetLocking({TLayerLock::Transparency});
        if (selected) Doc->Selection().CreateMask({0, 0, 48, 48}, 32768);
        TPaintCorePaintSettings settings = PixelBrush(60, 7);
        settings.ForegroundColor = {40, 90, 200};
        ASSERT_TRUE(Stroke(settings, {At(5, 5), At(20, 9), At(30, 30), At(44, 40)}));
        EXPECT_TRUE(Errors.isEmpty());
        // The bool is the index: 0 without a selection, 1 with one.
        painted[selected] = ReadAll(layer->Pixel());
      }
      EXPECT_EQ(painted[0], painted[1]);
    }
}

using PaintCoreBrushTypePixelStress = PaintCoreBrushTypePixelTest;

// Large dabs are merged in bands of rows on the pool, each band with its own memo of the last
// merge: the layer must end as on one thread.
TEST_F(PaintCoreBrushTypePixelStress, LargeDabsPaintAsOnOneThread) {
  std::vector<uint8_t> painted[2];
  for (const TZTKParallelMode mode : {TZTKParallelMode::SingleThreaded, TZTKParallelMode::MultiThreaded}) {
    // The mode is shared beyond this test, so the old value is kept to be put back after the
    // stroke.
    const TZTKParallelMode saved = PaintCoreDabWalk::ParallelMode.exchange(mode);
    NewDocument(160, 160, ColorModeOf(TZTKColorFormat::RGBA8));
    TPixelLayer* layer = AddLayer(160, 160, TZTKColorFormat::RGBA8);
    std::vector<uint8_t> data(std::size_t(160) * 160 * 4);
    // Pixels 0 to 36 are zero, 37 to 110 varied, and the pattern repeats from 111. As 160 is no
    // multiple of 111, rows begin at different places in it.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = uint8_t((i / 4 / 37) % 3 == 0 ? 0 : (i * 29) % 251);
    layer->Pixel().TileManager()->WriteTileData(0, 0, 159, 159, data.data(), 160 * 4);
    TPaintCorePaintSettings settings = PixelBrush(70, 90);
    settings.ForegroundColor = {40, 90, 200};
    // The result is held until the mode is restored, because a failing ASSERT_TRUE returns from
    // the test at once.
    const bool ok = Stroke(settings, {At(50, 50), At(70, 60), At(110, 100)});
    PaintCoreDabWalk::ParallelMode = saved;
    ASSERT_TRUE(ok);
    EXPECT_TRUE(Errors.isEmpty());
    painted[mode == TZTKParallelMode::MultiThreaded] = ReadAll(layer->Pixel());
  }
  EXPECT_EQ(painted[0], painted[1]);
}

TEST_F(PaintCoreBrushTypePixelTest, OtherFormatsRaiseAndCancel) {
  FilledLayer(TZTKColorFormat::Gray8, {255});
  ASSERT_TRUE(Engine->StartPainting(PixelBrush(100), At(5, 5)));
  // An unsupported format does not stop the stroke from starting. The first PaintTo fails with the
  // error, and StopPainting still succeeds.
  EXPECT_FALSE(Engine->PaintTo(At(9, 5)));
  EXPECT_EQ(Errors, QStringList{QStringLiteral("Unsupported MildBlend: 1")});
  EXPECT_TRUE(Engine->StopPainting(At(9, 5)));
}

TEST_F(PaintCoreBrushTypePixelTest, TheSquareFollowsTheWorkingSize) {
  struct TCase {
    uint16_t Stroke, Working;
    int32_t Width, Expected;
  };
  // Round halves to even: 2.5 gives 2.
  const TCase cases[] = {{10, 10, 10, 10}, {10, 5, 5, 2}, {8, 3, 8, 3}, {10, 1, 10, 1}, {10, 1, 4, 1}};
  for (const TCase& c : cases) {
    TPaintCorePaintSettings settings;
    settings.BrushSettings.Size_Size = c.Stroke;
    PaintData.Setup(settings, nullptr, TPaintCoreQuality::Linear, {});
    // Changed after Setup, which has taken the stroke's size from the settings; the scale is the
    // ratio of the two.
    PaintData.BrushSettings().Size_Size = c.Working;
    TPaintCoreBuffer mask = TPaintCoreBrushTypePixel::BuildPixelMask(c.Width);
    TPaintCoreBrushTypePixel::ScaleToWorkingSize(mask, PaintData);
    EXPECT_EQ(mask.Width(), c.Expected) << c.Stroke << " " << c.Working;
    EXPECT_EQ(mask.Height(), c.Expected);
    // The far corner must still be fully covered after scaling, with no softened edge.
    EXPECT_EQ(*reinterpret_cast<const uint16_t*>(mask.Pixel(c.Expected - 1, c.Expected - 1)), 0x8000);
  }
  EXPECT_EQ(TPaintCoreBrushTypePixel::BuildPixelMask(0).Width(), 1);
}

}  // namespace
