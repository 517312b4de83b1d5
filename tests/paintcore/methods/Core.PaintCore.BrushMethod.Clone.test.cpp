/*
 * Tests a brush that paints a layer with pixels taken from a source document. A typical test fills
 * Source, puts it into the paint settings with a source and a destination point, runs dabs through
 * Engine between StartPainting and StopPainting, and then reads back the layer, the mask or the
 * error list. Some tests query the engine's clone object directly while a stroke is open, since
 * its answers depend on the running stroke. The pattern tests paint whole strokes and compare
 * hashes, with recorded values or between one thread and the pool. The last test queries positions
 * on one thread while another paints. Full value on the 16-bit scale is 0x8000, not 0xFFFF.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.Clone.h"

#include "paintcore/Core.PaintCore.Clone.h"
#include "tests/paintcore/Core.PaintCore.PatternStroke.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

// Fixture for the clone tests. MakeSource has to run before CloneBrush, FlatClone or StartCloning,
// because these copy the Source pointer into the paint settings and would otherwise pass on a null
// document.
class PaintCoreCloneMethodTest : public TPaintCoreStrokeTest {
protected:
  void TearDown() override {
    // The fixture gives up its reference first, so this pointer no longer holds the document while
    // the base class cleans up.
    Source.reset();
    TPaintCoreStrokeTest::TearDown();
  }
  // A source document of size x size with one layer of the format, pixel (x, y) given by fill.
  template <class F>
  void MakeSource(TZTKColorFormat format, F fill, int32_t size = 32) {
    // A new document replaces the one in Source; settings or a stroke that still hold the old one
    // keep it alive. The document's colour mode is derived from the layer format, so the two
    // agree.
    Source = std::make_shared<TDocumentData>(QString(), size, size, 72, ColorModeOf(format), false, QStringLiteral("V"));
    Source->Layer().NewPixel(QStringLiteral("S"), size, size, format, {0, 0, 0, 0}, 100, {}, TZTKBlendMode::Blend, false,
                             -1);
    const int32_t bpp = BytesPerPixel(format);
    // Rows are packed without gaps, so pixel (x, y) starts at byte (y * size + x) * bpp. In a 32
    // wide RGB8 source, pixel (2, 1) starts at (32 + 2) * 3 = 102.
    std::vector<uint8_t> data(std::size_t(size) * size * bpp);
    for (int32_t y = 0; y < size; ++y)
      for (int32_t x = 0; x < size; ++x) {
        // The fill must return at least bpp bytes, since the copy below takes that many whatever
        // the vector's length.
        const std::vector<uint8_t> pixel = fill(x, y);
        std::memcpy(&data[(std::size_t(y) * size + x) * bpp], pixel.data(), std::size_t(bpp));
      }
    // The corner arguments are inclusive, hence size - 1; the last argument is the length of one
    // row in bytes.
    Source->Layer().Active()->Pixel().TileManager()->WriteTileData(0, 0, size - 1, size - 1, data.data(), size * bpp);
  }
  // The clone brush over the source, layer pixel (x, y) taking source pixel (x, y).
  TPaintCorePaintSettings CloneBrush(TPaintCoreCategory category, uint8_t size = 9) {
    // With both points at (0, 0) there is no shift between layer and source. A test that wants one
    // changes CloneSource afterwards: with {3, 4}, layer pixel (5, 5) reads source pixel (8, 9).
    TPaintCorePaintSettings settings = Brush(TPaintCoreBrushMethodClone::MethodID, category, size);
    settings.CloneDocument = Source;
    settings.CloneSource = {0, 0};
    settings.CloneDestination = {0, 0};
    return settings;
  }
  TPaintCorePaintSettings FlatClone(TPaintCoreCategory category) {
    // The same unshifted mapping as CloneBrush, but over the base fixture's FlatBrush, so tests
    // can expect exact source colours away from the dab's centre too.
    TPaintCorePaintSettings settings = FlatBrush(TPaintCoreBrushMethodClone::MethodID, category);
    settings.CloneDocument = Source;
    settings.CloneSource = {0, 0};
    settings.CloneDestination = {0, 0};
    return settings;
  }
  // One dab of the caller's mask centred on (x, y) within a stroke.
  void DabWithMask(const TPaintCorePaintSettings& settings, TPaintCoreBuffer& mask, int32_t x, int32_t y) {
    // A failed ASSERT_TRUE leaves just this helper; the calling test still runs on to its own
    // checks.
    ASSERT_TRUE(Engine->StartPainting(settings, At(x, y)));
    Engine->PaintData().UpdateForPainting();
    // The mask is handed over by reference and painting changes it, so a test can read with MaskAt
    // what the brush left there.
    Engine->Renderer().RenderMask(1, mask, TPaintCorePaintPoint{x, y});
    EXPECT_TRUE(Engine->StopPainting(At(x, y)));
  }
  // A stroke of category 0 started at (16, 16), layer pixel (x, y) taking source pixel
  // (x + 3, y + 2) under the mode.
  bool StartCloning(TPaintCoreCloneMode mode) {
    // Both mode settings get the same value, so the two cannot disagree. The stroke is still open
    // on return: the caller queries the clone object while it runs and then has to end it with
    // StopPainting.
    TPaintCorePaintSettings settings = CloneBrush(0);
    settings.CloneSource = {3, 2};
    settings.BrushSettings.Color_CloneMode = mode;
    settings.BrushSettings.Clone_Mode = mode;
    return Engine->StartPainting(settings, At(16, 16));
  }
  // Builds a square mask that is zero except for the listed pixels. The renderer centres it on the
  // dab, so in a 5 x 5 mask pixel (2, 2) falls on the dab's point and (3, 2) one column to its
  // right. The tests use odd sizes, which have a middle pixel.
  static TPaintCoreBuffer Mask(int32_t size, std::initializer_list<std::pair<TPoint, uint16_t>> values) {
    TPaintCoreBuffer mask = TPaintCoreBuffer::Create(size, size, TZTKColorFormat::Gray16);
    mask.Fill(0);
    // Copying the two bytes avoids assuming that the byte buffer is aligned for uint16_t.
    for (const auto& [at, value] : values) std::memcpy(mask.Pixel(at.X, at.Y), &value, 2);
    return mask;
  }
  static uint16_t MaskAt(const TPaintCoreBuffer& mask, int32_t x, int32_t y) {
    uint16_t v;
    std::memcpy(&v, mask.Pixel(x, y), 2);
    return v;
  }
  // Three bytes, so it suits RGB8 sources but no wider format. In a 32 x 32 source x * 7 reaches
  // 217 and y * 5 reaches 155; neither wraps, so each pixel has its own colour and a read from a
  // wrong position shows up.
  static std::vector<uint8_t> Gradient(int32_t x, int32_t y) {
    return {uint8_t(x * 7), uint8_t(y * 5), uint8_t(x + y)};
  }

  // The fixture's own share of the source document. Tests reset it early when the stroke or the
  // settings should be what keeps the document alive.
  std::shared_ptr<TDocumentData> Source;
};

TEST_F(PaintCoreCloneMethodTest, FlatTurnsAnyCoverageIntoTheFullOpacity) {
  MakeSource(TZTKColorFormat::RGB8, Gradient);
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {1, 2, 3});
  // The values 1, 200 and 0x8000 cover the faintest, a weak and the full coverage. Centred on (16,
  // 16), mask pixel (0, 0) lies on layer pixel (14, 14), so the three set pixels land on (16, 16),
  // (17, 16) and (15, 15).
  TPaintCoreBuffer mask = Mask(5, {{{2, 2}, 1}, {{3, 2}, 0x8000}, {{1, 1}, 200}});
  DabWithMask(CloneBrush(0), mask, 16, 16);
  EXPECT_TRUE(Errors.isEmpty());
  EXPECT_EQ(Pixel(layer, 16, 16), Gradient(16, 16));
  EXPECT_EQ(Pixel(layer, 17, 16), Gradient(17, 16));
  EXPECT_EQ(Pixel(layer, 15, 15), Gradient(15, 15));
  // Layer pixel (15, 16) lies under mask pixel (1, 2), which is zero: hardening must not lift zero
  // coverage.
  EXPECT_EQ(Pixel(layer, 15, 16), (std::vector<uint8_t>{1, 2, 3}));
  // The hardened mask stays in the buffer.
  EXPECT_EQ(MaskAt(mask, 2, 2), 0x8000);
  EXPECT_EQ(MaskAt(mask, 1, 1), 0x8000);
  EXPECT_EQ(MaskAt(mask, 0, 0), 0);
}

TEST_F(PaintCoreCloneMethodTest, SoftWeighsBySourceAndOpacity) {
  MakeSource(TZTKColorFormat::RGB16, [](int32_t, int32_t) {
    const uint16_t white[3] = {0x8000, 0x8000, 0x8000};
    std::vector<uint8_t> bytes(6);
    std::memcpy(bytes.data(), white, 6);
    return bytes;
  });
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB16, {0, 0, 0, 0, 0, 0});
  // Mask pixel (1, 1) lies on layer pixel (10, 10) with full weight, and (2, 1) on (11, 10) with
  // half weight.
  TPaintCoreBuffer mask = Mask(3, {{{1, 1}, 0x8000}, {{2, 1}, 0x4000}});
  TPaintCorePaintSettings settings = CloneBrush(1);
  settings.BrushSettings.Opacity_Opacity = 50;
  DabWithMask(settings, mask, 10, 10);
  uint16_t centre[3], side[3];
  std::memcpy(centre, Pixel(layer, 10, 10).data(), 6);
  std::memcpy(side, Pixel(layer, 11, 10).data(), 6);
  // White over black leaves the weight itself in the channel: 0x8000 x 50% = 0x4000 at the centre,
  // and 0x4000 x 50% = 0x2000 beside it.
  EXPECT_EQ(centre[0], 0x4000);
  EXPECT_EQ(side[0], 0x2000);
}

TEST_F(PaintCoreCloneMethodTest, WithoutGrainTheGrainyCategoriesPaintAsThePlainOnes) {
  MakeSource(TZTKColorFormat::RGB8, Gradient);
  // Builds a new layer of the same colour on each call, so the four results start alike and can be
  // compared byte for byte.
  const auto paint = [&](TPaintCoreCategory category) {
    TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {9, 9, 9});
    TPaintCorePaintSettings settings = CloneBrush(category, 15);
    // A soft edge gives partial coverage, which category 0 hardens and category 1 keeps. Without
    // it the two could come out the same.
    settings.BrushSettings.General_Profile = TPaintCoreBrushProfile::Soft;
    settings.BrushSettings.Opacity_Opacity = 80;
    settings.BrushSettings.Grain_Grain = 0;
    settings.PaperData = Paper(40);
    EXPECT_TRUE(Dabs(settings, {{16, 16}}));
    return ReadAll(layer->Pixel());
  };
  const auto flat = paint(0), soft = paint(1);
  // Guards the next two checks: if flat and soft were equal, a grainy category matched with the
  // wrong plain one would still pass.
  EXPECT_NE(flat, soft);
  EXPECT_EQ(paint(2), flat);
  EXPECT_EQ(paint(3), soft);
  EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(PaintCoreCloneMethodTest, APaperlessGrainDarkensTheGrainyCategories) {
  // White source on a black layer: any source colour that got through the full grain would raise
  // the channels above 0.
  MakeSource(TZTKColorFormat::RGB8, [](int32_t, int32_t) { return std::vector<uint8_t>{255, 255, 255}; });
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {0, 0, 0});
  TPaintCorePaintSettings settings = FlatClone(2);
  settings.BrushSettings.Grain_Grain = 100;
  settings.PaperData = Paper(0);
  ASSERT_TRUE(Dabs(settings, {{16, 16}}));
  EXPECT_EQ(Pixel(layer, 16, 16), (std::vector<uint8_t>{0, 0, 0}));
}

TEST_F(PaintCoreCloneMethodTest, ADabOverTheCornerReadsTheMaskFromItsOffset) {
  MakeSource(TZTKColorFormat::RGB8, Gradient);
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {0, 0, 0});
  // Centred on (1, 1), the 9 x 9 dab reaches 3 pixels past the left and top edges.
  TPaintCoreBuffer mask = Mask(9, {{{3, 3}, 0x8000}, {{4, 4}, 0x8000}, {{5, 6}, 0x8000}, {{0, 0}, 0x8000}});
  DabWithMask(CloneBrush(0), mask, 1, 1);
  // The dab covers layer columns and rows -3 to 5, so this 6 x 6 square is the whole part of it
  // that lies on the layer.
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x < 6; ++x) {
      // Layer position is mask position minus 3: (3, 3) lands on (0, 0), (4, 4) on (1, 1) and (5,
      // 6) on (2, 3). Mask pixel (0, 0) would land on (-3, -3) and must leave no trace.
      const bool painted = (x == 0 && y == 0) || (x == 1 && y == 1) || (x == 2 && y == 3);
      const std::vector<uint8_t> expected = painted ? Gradient(x, y) : std::vector<uint8_t>{0, 0, 0};
      EXPECT_EQ(Pixel(layer, x, y), expected) << x << "," << y;
    }
}

TEST_F(PaintCoreCloneMethodTest, ATransparentSourceLeavesAnOpaqueLayerAlone) {
  // Both halves have the same colour and differ in alpha alone, so the split at x = 16 can come
  // from nothing but the source's transparency.
  MakeSource(TZTKColorFormat::RGBA8, [](int32_t x, int32_t) {
    return x < 16 ? std::vector<uint8_t>{200, 100, 50, 0} : std::vector<uint8_t>{200, 100, 50, 255};
  });
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {10, 20, 30});
  ASSERT_TRUE(Dabs(FlatClone(0), {{16, 16}}));
  EXPECT_TRUE(Errors.isEmpty());
  // Source and layer coordinates are equal here, so columns 13 to 15 read alpha 0 and columns 16
  // to 19 read alpha 255, within one dab.
  for (int32_t x = 13; x < 16; ++x) EXPECT_EQ(Pixel(layer, x, 16), (std::vector<uint8_t>{10, 20, 30})) << x;
  for (int32_t x = 16; x < 20; ++x) EXPECT_EQ(Pixel(layer, x, 16), (std::vector<uint8_t>{200, 100, 50})) << x;
}

TEST_F(PaintCoreCloneMethodTest, AnRGBALayerTakesTheSourceTransparency) {
  MakeSource(TZTKColorFormat::RGB16, [](int32_t, int32_t) {
    const uint16_t grey[3] = {0x4000, 0x2000, 0x1000};
    std::vector<uint8_t> bytes(6);
    std::memcpy(bytes.data(), grey, 6);
    return bytes;
  });
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGBA8, {0, 0, 0, 0});
  ASSERT_TRUE(Dabs(FlatClone(0), {{16, 16}}));
  // An RGB16 source has no alpha and counts as opaque, so the empty layer pixel gets alpha 255.
  // The colours are expected through the narrowing table instead of as rounded literals.
  EXPECT_EQ(Pixel(layer, 16, 16), (std::vector<uint8_t>{Channel16To8[0x4000], Channel16To8[0x2000], Channel16To8[0x1000], 255}));
}

TEST_F(PaintCoreCloneMethodTest, OutsideTheSourceAreaNothingIsPainted) {
  // The source is 8 x 8 and the dab is centred on (16, 16), so the whole dab reads beyond the
  // source's last column and row.
  MakeSource(TZTKColorFormat::RGB8, Gradient, 8);
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {1, 1, 1});
  TPaintCorePaintSettings settings = FlatClone(0);
  settings.BrushSettings.Color_CloneMode = TPaintCoreCloneMode::SourceAreaOnly;
  ASSERT_TRUE(Dabs(settings, {{16, 16}}));
  // Comparing the whole layer, 32 x 32 pixels of three bytes, shows that no pixel anywhere was
  // touched.
  EXPECT_EQ(ReadAll(layer->Pixel()), std::vector<uint8_t>(32 * 32 * 3, 1));
  // Repeating the edge pixels paints with them.
  settings.BrushSettings.Color_CloneMode = TPaintCoreCloneMode::RepeatEdgePixels;
  ASSERT_TRUE(Dabs(settings, {{16, 16}}));
  // Each coordinate is clamped on its own to the last one, 7, so (16, 16) reads the corner pixel
  // (7, 7).
  EXPECT_EQ(Pixel(layer, 16, 16), Gradient(7, 7));
}

TEST_F(PaintCoreCloneMethodTest, ADabAcrossTheSourceEdgeRepeatsTheEdge) {
  MakeSource(TZTKColorFormat::RGB8, Gradient, 16);
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {1, 1, 1});
  TPaintCorePaintSettings settings = FlatClone(0);
  settings.BrushSettings.Color_CloneMode = TPaintCoreCloneMode::RepeatEdgePixels;
  ASSERT_TRUE(Dabs(settings, {{15, 8}, {15, 8}}));
  EXPECT_EQ(Pixel(layer, 13, 8), Gradient(13, 8));
  EXPECT_EQ(Pixel(layer, 15, 9), Gradient(15, 9));
  // The last source column is 15, so columns 18 and 19 read column 15 while their rows, 8 and 9,
  // stay as they are.
  EXPECT_EQ(Pixel(layer, 18, 8), Gradient(15, 8));
  EXPECT_EQ(Pixel(layer, 19, 9), Gradient(15, 9));
}

TEST_F(PaintCoreCloneMethodTest, StrokesUndoBitExactly) {
  MakeSource(TZTKColorFormat::RGBA16, [](int32_t x, int32_t y) {
    std::vector<uint8_t> bytes(8);
    // Low bytes vary freely; high bytes stay within the 16-bit scale.
    for (int32_t i = 0; i < 8; i += 2) bytes[std::size_t(i)] = uint8_t(x * 3 + y + i);
    // The odd bytes are the high ones. With x and y at most 31, a colour channel stays below
    // 0x2000 and alpha, in byte 7, below 0x6000, both under the full 0x8000.
    for (int32_t i = 1; i < 8; i += 2) bytes[std::size_t(i)] = uint8_t(i == 7 ? 0x40 + x : y);
    return bytes;
  });
  // The last two bytes give alpha 0x2000, a quarter of full, so the stroke mixes with a partly
  // transparent layer.
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGBA16, {5, 6, 7, 8, 9, 10, 0, 0x20});
  const auto before = ReadAll(layer->Pixel());
  TPaintCorePaintSettings settings = CloneBrush(3, 13);
  settings.BrushSettings.Grain_Grain = 60;
  settings.PaperData = Paper(150);
  ASSERT_TRUE(Stroke(settings, {At(8, 8), At(24, 20)}));
  const auto after = ReadAll(layer->Pixel());
  // Without a visible change the undo check below would prove nothing.
  EXPECT_NE(after, before);
  ExpectUndoRedo(layer, before, after);
}

TEST_F(PaintCoreCloneMethodTest, OtherLayerFormatsAreRefused) {
  MakeSource(TZTKColorFormat::RGB8, Gradient);
  FilledLayer(TZTKColorFormat::Gray8, {7});
  Dabs(FlatClone(0), {{16, 16}});
  // The whole list is compared, so the dab must report this one message and no second one.
  EXPECT_EQ(Errors, QStringList{QStringLiteral("Unsupported CloneBlendEx: 1")});
}

TEST_F(PaintCoreCloneMethodTest, FeaturesLeaveTheColourToTheSource) {
  TPaintCoreBrushMethodClone method(*Engine);
  using enum TPaintCoreFeature;
  TPaintCoreFeatures all;
  for (TPaintCoreFeature f : {Grain, Resat, Bleed, ColorVariation, PickupUnderlaying, GrainExpression, BleedExpression,
                              ResatExpression, Size, Opacity})
    all.Include(f);
  // The method filters the set it is given. The same full set goes in for a plain category, 1, and
  // a grainy one, 3, so differences between the results come from the category.
  const TPaintCoreFeatures plain = method.GetFeatures(all, 1), grainy = method.GetFeatures(all, 3);
  for (TPaintCoreFeature f : {Resat, Bleed, ColorVariation, PickupUnderlaying, BleedExpression, ResatExpression}) {
    EXPECT_FALSE(plain.Contains(f));
    EXPECT_FALSE(grainy.Contains(f));
  }
  EXPECT_FALSE(plain.Contains(Grain));
  EXPECT_TRUE(grainy.Contains(Grain));
  EXPECT_TRUE(grainy.Contains(GrainExpression));
  EXPECT_TRUE(plain.Contains(Size));
  EXPECT_EQ(method.Categories().size(), 4u);
}

TEST_F(PaintCoreCloneMethodTest, TheCrosshairSeesTheSourceOnlyDuringTheStroke) {
  MakeSource(TZTKColorFormat::RGB8, Gradient);
  FilledLayer(TZTKColorFormat::RGB8, {0, 0, 0});
  // The answer when no stroke is cloning: both coordinates hold the marker value.
  const TPoint none{TPaintCoreClone::NoPosition, TPaintCoreClone::NoPosition};
  TPaintCorePaintSettings settings = CloneBrush(0);
  settings.CloneSource = {3, 4};
  EXPECT_EQ(Engine->Clone().TranslateToSource(5, 5), none);
  ASSERT_TRUE(Engine->StartPainting(settings, At(16, 16)));
  // The shift is CloneSource minus CloneDestination, (3, 4) here, so (5, 5) becomes (8, 9).
  EXPECT_EQ(Engine->Clone().TranslateToSource(5, 5), (TPoint{8, 9}));
  const auto snapshot = Engine->Clone().Snapshot();
  EXPECT_TRUE(Engine->StopPainting(At(16, 16)));
  EXPECT_EQ(Engine->Clone().TranslateToSource(5, 5), none);
  // A reader that still holds the copy keeps the source alive after the stroke let it go.
  Source.reset();
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->SourceLayer->Pixel().Width(), 32);
}

// A dab fetches its source a row at a time: the same answers as the getters pixel by pixel,
// inside and outside the dab's window, off every side of the source, in every mode and
// source format, for both getters.
TEST_F(PaintCoreCloneMethodTest, ARowReadsWhatThePixelGettersRead) {
  using TRowPixel = TPaintCoreClone::TRowPixel;
  for (const TZTKColorFormat format : {TZTKColorFormat::RGB8, TZTKColorFormat::RGBA8, TZTKColorFormat::RGB16,
                                       TZTKColorFormat::RGBA16, TZTKColorFormat::Gray8}) {
    MakeSource(format, [format](int32_t x, int32_t y) {
      std::vector<uint8_t> bytes(std::size_t(BytesPerPixel(format)));
      for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(x * 13 + y * 7 + int32_t(i) * 29 + int32_t(i % 2) * 64);
      // 16-bit channels stay within 0..32768.
      if (format == TZTKColorFormat::RGB16 || format == TZTKColorFormat::RGBA16)
        for (std::size_t i = 1; i < bytes.size(); i += 2) bytes[i] &= 0x7F;
      return bytes;
    }, 16);
    FilledLayer(TZTKColorFormat::RGB8, {0, 0, 0});
    for (const TPaintCoreCloneMode mode : {TPaintCoreCloneMode::SourceAreaOnly, TPaintCoreCloneMode::RepeatEdgePixels,
                                           TPaintCoreCloneMode::RepeatSourcePixels}) {
      SCOPED_TRACE(testing::Message() << "format " << int(format) << ", mode " << int(mode));
      // One stroke stays open for all windows, stretches and rows of a mode, and is stopped once
      // they are done.
      ASSERT_TRUE(StartCloning(mode));
      TPaintCoreClone& clone = Engine->Clone();
      // A window inside the source and one over all of it; stretches across the source, and
      // inside it up to its last column, where the repeat begins.
      struct TStretch {
        // StartCloning shifts by (3, 2) and the source is 16 wide, so layer column x reads source
        // column x + 3. Stretch {-6, 30} covers source columns -3 to 26, past both sides; {4, 9}
        // covers 7 to 15 and {12, 1} just 15, the last column. Rows -5 to 19 read source rows -3
        // to 21, past top and bottom.
        int32_t Left, Count;
      };
      for (const TRect window : {TRect{0, 0, 10, 10}, TRect{-20, -20, 40, 40}})
      for (const TStretch stretch : {TStretch{-6, 30}, TStretch{-3, 13}, TStretch{0, 5}, TStretch{2, 9},
                                     TStretch{4, 9}, TStretch{12, 1}})
      for (int32_t y = -5; y < 20; ++y) {
        clone.ReadWindow(window);
        const int32_t Left = stretch.Left, Count = stretch.Count;
        std::vector<TColorRGBA16> colors(std::size_t(Count), TColorRGBA16{});
        // Kinds start as None, so an entry that ReadRow fails to set counts as not painted and
        // clashes with the getter below.
        std::vector<TRowPixel> kinds(std::size_t(Count), TRowPixel::None);
        for (const bool rgba : {true, false}) {
          clone.ReadRow(rgba, Left, y, Count, colors.data(), kinds.data());
          for (int32_t i = 0; i < Count; ++i) {
            const int32_t x = Left + i;
            if (rgba) {
              // Recognisable start values: where the row says Keep, the getter must report the
              // pixel as painted and yet leave these four untouched.
              TColorRGBA16 expected{1, 2, 3, 4};
              const bool painted = clone.GetPixelRGBA(x, y, expected);
              ASSERT_EQ(kinds[i] != TRowPixel::None, painted) << x << "," << y;
              if (!painted) continue;
              if (kinds[i] == TRowPixel::Keep) {
                EXPECT_EQ(expected, (TColorRGBA16{1, 2, 3, 4})) << x << "," << y;
              } else {
                EXPECT_EQ(colors[i], expected) << x << "," << y;
              }
            } else {
              // The RGB getter works on the colour passed in, so the row's answer has to be
              // applied to the same start colour before the two can be compared.
              const TColorRGB16 start{100, 20000, 32768};
              TColorRGB16 expected = start;
              const bool painted = clone.GetPixelRGB(x, y, expected);
              ASSERT_EQ(kinds[i] != TRowPixel::None, painted) << x << "," << y;
              TColorRGB16 got = start;
              // Replays the kinds: Translucent is blended at full weight, 32768, Opaque replaces
              // the colour, and Keep leaves the start colour as it is.
              if (kinds[i] == TRowPixel::Translucent) BlendRGBA16OnRGB16(colors[i], got, 32768);
              else if (kinds[i] == TRowPixel::Opaque) got = {colors[i].B, colors[i].G, colors[i].R};
              if (painted) {
                EXPECT_EQ(got, expected) << x << "," << y;
              }
            }
          }
        }
      }
      clone.ReadWindow({});
      EXPECT_TRUE(Engine->StopPainting(At(16, 16)));
    }
  }
  EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

// A dab reads all of its source from the window: with the source changed after the window was
// read, a row reads what it read before, where the dab lies inside the source, across its
// edges and far off them, in every mode.
TEST_F(PaintCoreCloneMethodTest, ADabReadsItsWholeSourceFromTheWindow) {
  using TRowPixel = TPaintCoreClone::TRowPixel;
  constexpr int32_t size = 16;
  // Alpha runs from 200 to 230, so every source pixel is slightly transparent and none has the
  // alpha 0x55 that is written over it later.
  const auto fill = [](int32_t x, int32_t y) {
    return std::vector<uint8_t>{uint8_t(x * 13 + y), uint8_t(y * 11 + x), uint8_t(x ^ y), uint8_t(200 + x + y)};
  };
  FilledLayer(TZTKColorFormat::RGB8, {0, 0, 0});
  const std::vector<uint8_t> other(std::size_t(size) * size * 4, 0x55);
  for (const TPaintCoreCloneMode mode : {TPaintCoreCloneMode::SourceAreaOnly, TPaintCoreCloneMode::RepeatEdgePixels,
                                         TPaintCoreCloneMode::RepeatSourcePixels})
  for (const TRect area : {TRect{2, 1, 9, 7}, TRect{-6, -4, 5, 3}, TRect{10, 9, 31, 25}, TRect{-40, -30, -25, -20},
                           TRect{-20, 5, 45, 9}, TRect{30, 30, 40, 44}}) {
    SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ", area " << area.Left << "," << area.Top);
    // The source is made anew for each case, because the case before it overwrote the pixels.
    MakeSource(TZTKColorFormat::RGBA8, fill, size);
    ASSERT_TRUE(StartCloning(mode));
    TPaintCoreClone& clone = Engine->Clone();
    // With the shift of (3, 2), area {2, 1, 9, 7} reads source columns 5 to 11 and rows 3 to 8,
    // inside. {-6, -4, 5, 3} starts at column -3 and crosses the top left corner, {10, 9, 31, 25}
    // crosses the bottom right one, and {-20, 5, 45, 9} spans the full width.
    clone.ReadWindow(area);
    const auto count = static_cast<int32_t>(area.Width());
    const auto rows = [&] {
      std::vector<TColorRGBA16> colors;
      std::vector<TRowPixel> kinds;
      for (const bool rgba : {true, false})
        for (int32_t y = area.Top; y < area.Bottom; ++y) {
          std::vector<TColorRGBA16> c(std::size_t(count), TColorRGBA16{});
          std::vector<TRowPixel> k(std::size_t(count), TRowPixel::None);
          clone.ReadRow(rgba, area.Left, y, count, c.data(), k.data());
          // A colour whose kind is None carries no meaning, so it is cleared to keep it out of the
          // comparison.
          for (int32_t i = 0; i < count; ++i)
            if (k[std::size_t(i)] == TRowPixel::None) c[std::size_t(i)] = {};
          colors.insert(colors.end(), c.begin(), c.end());
          kinds.insert(kinds.end(), k.begin(), k.end());
        }
      return std::make_pair(colors, kinds);
    };
    const auto before = rows();
    // Writes to the source while the stroke is open and the window is set. A row that went back to
    // the document would now find 0x55 bytes.
    Source->Layer().Active()->Pixel().TileManager()->WriteTileData(0, 0, size - 1, size - 1, other.data(), size * 4);
    // Compared with == inside EXPECT_TRUE, so a failure does not print the long pixel lists.
    EXPECT_TRUE(rows() == before);
    clone.ReadWindow({});
    EXPECT_TRUE(Engine->StopPainting(At(16, 16)));
  }
}

// Whole clone strokes over a busy layer from a busy source, pinned by hash: every category,
// layer and source format, each clone mode with the stroke running off the source, dabs on
// one thread and in bands, soft and flat edges, partial opacity and grain, under a selection
// and on a layer with locked transparency.
TEST_F(TPaintCorePatternStrokeTest, CloneKeepsItsExactPixels) {
  struct TCase {
    TPaintCorePatternBrush Brush;
    TZTKColorFormat SourceFormat;
    TPaintCoreCloneMode Mode;
    uint64_t Hash;
    // The two flags come last and have defaults, so a case names them just when it needs a
    // selection or a lock.
    bool Selected = false;
    bool Locked = false;
  };
  using enum TZTKColorFormat;
  using enum TPaintCoreBrushProfile;
  using enum TPaintCoreCloneMode;
  const TCase cases[] = {
      {{0, RGB8, 20, 100, Soft}, RGB8, SourceAreaOnly, 0x28f9947419bfba6a},
      {{1, RGBA8, 30, 80, Soft}, RGBA8, RepeatEdgePixels, 0xa70d7cb96df09e62},
      {{2, RGB16, 40, 70, Flat}, RGBA16, RepeatSourcePixels, 0x8fae1db14c327995},
      {{3, RGBA16, 20, 90, Medium}, RGB16, SourceAreaOnly, 0xe44c06ecb93e7551},
      {{1, RGB8, 90, 80, Medium}, RGBA8, RepeatSourcePixels, 0x6b3e4e7a8746246f},
      {{0, RGBA8, 90, 60, Flat}, RGB8, RepeatEdgePixels, 0x62e8e73c2f9b8b2d},
      {{3, RGB16, 90, 100, Soft}, RGBA16, SourceAreaOnly, 0x3e8bdfdd57e162ca},
      {{2, RGBA16, 120, 80, Medium}, RGBA8, RepeatEdgePixels, 0x77e0bdf3dc23188b},
      {{1, RGBA8, 120, 50, Soft}, RGBA16, SourceAreaOnly, 0xe779025339d20010},
      {{1, RGBA8, 90, 100, Soft}, RGBA8, RepeatEdgePixels, 0x1373371c0a3c59d, true},
      {{1, RGBA8, 40, 100, Flat}, RGBA8, RepeatSourcePixels, 0xd53c3d512580f669, false, true},
      {{0, RGBA8, 90, 70, Medium}, RGB8, SourceAreaOnly, 0x8a6a8e12779ffa5b, true, true},
      {{3, RGBA8, 60, 2, Soft}, RGBA8, RepeatEdgePixels, 0x8acdfa65ab0a5993, true},
      {{1, RGB8, 90, 100, Soft}, RGBA8, RepeatEdgePixels, 0x7425cf790fbb74a2, true},
      {{2, RGBA16, 90, 45, Flat}, RGBA16, RepeatSourcePixels, 0x8fdb78c131fba82, true, true},
      {{1, RGB16, 30, 100, Soft}, RGB8, RepeatEdgePixels, 0x734c1237121196ee, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "category " << int(c.Brush.Category) << ", format " << int(c.Brush.Format)
                                    << ", size " << c.Brush.Size);
    // The source: the pattern in its own format, cut to 130 x 110 so the stroke runs off it.
    constexpr int32_t SourceWidth = 130, SourceHeight = 110;
    TPixelLayer* pattern = PatternLayer(c.SourceFormat);
    // The pixels are copied out before PatternLayer is called again for the layer to paint on;
    // pattern is not used after that.
    const std::vector<uint8_t> sourcePixels = Read(pattern->Pixel(), {0, 0, SourceWidth, SourceHeight});
    auto source = std::make_shared<TDocumentData>(QString(), SourceWidth, SourceHeight, 72, ColorModeOf(c.SourceFormat),
                                                  false, QStringLiteral("V"));
    source->Layer().NewPixel(QStringLiteral("S"), SourceWidth, SourceHeight, c.SourceFormat, {0, 0, 0, 0}, 100, {},
                             TZTKBlendMode::Blend, false, -1);
    source->Layer().Active()->Pixel().TileManager()->WriteTileData(0, 0, SourceWidth - 1, SourceHeight - 1,
                                                                   sourcePixels.data(),
                                                                   SourceWidth * BytesPerPixel(c.SourceFormat));
    TPixelLayer* layer = PatternLayer(c.Brush.Format);
    // Selection and lock are applied after the painted layer exists, so building the source stays
    // unaffected by them.
    if (c.Selected) PatternSelection();
    if (c.Locked) layer->SetLocking({TLayerLock::Transparency});
    TPaintCorePaintSettings settings = PatternBrush(TPaintCoreBrushMethodClone::MethodID, c.Brush);
    settings.CloneDocument = source;
    // Layer column x reads source column x + 17, so from column 113 on, and from row 101 on, the
    // stroke reads beyond the 130 x 110 source.
    settings.CloneSource = {17, 9};
    settings.CloneDestination = {0, 0};
    settings.BrushSettings.Color_CloneMode = c.Mode;
    settings.BrushSettings.Clone_Mode = c.Mode;
    settings.BrushSettings.Grain_Grain = 70;
    settings.PaperData = Paper(120);
    const uint64_t hash = PatternStrokeHash(layer, settings);
    // The expected values are recorded results, so one changed byte breaks a case. The message
    // prints the new hash in the form used in the table.
    EXPECT_EQ(hash, c.Hash) << std::hex << "0x" << hash;
  }
}

// Cloning the painted layer itself, the source overlapping the dab: dabs walked on the pool
// take the same source as on one thread, each dab seeing the layer as the dabs before it left
// it, in every mode, with the stroke running off the layer.
TEST_F(TPaintCorePatternStrokeTest, CloneFromItsOwnLayerOnThePoolPaintsWhatOneThreadPaints) {
  struct TCase {
    TPaintCorePatternBrush Brush;
    TPaintCoreCloneMode Mode;
    TPoint Source;
    bool Selected;
  };
  using enum TZTKColorFormat;
  using enum TPaintCoreBrushProfile;
  using enum TPaintCoreCloneMode;
  // The shifts are small against dabs 90 or 120 wide, so a dab reads pixels that it or the dab
  // before it also paints. Their signs differ, so the source lies on different sides of the dab.
  const TCase cases[] = {
      {{1, RGBA8, 120, 100, Soft}, RepeatEdgePixels, {9, 6}, false},
      {{0, RGBA8, 90, 80, Flat}, SourceAreaOnly, {-7, 12}, true},
      {{1, RGB8, 120, 70, Medium}, RepeatSourcePixels, {25, -14}, false},
      {{3, RGBA16, 90, 100, Soft}, RepeatEdgePixels, {-30, -20}, true},
      {{2, RGB16, 120, 90, Flat}, RepeatSourcePixels, {3, 40}, false},
  };
  // The mode is global to the program and is put back at the end. An ASSERT inside the loop could
  // return before that and leave later tests in the wrong mode.
  const TZTKParallelMode saved = PaintCoreDabWalk::ParallelMode.load();
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "category " << int(c.Brush.Category) << ", format " << int(c.Brush.Format)
                                    << ", mode " << int(c.Mode));
    uint64_t hashes[2];
    for (const TZTKParallelMode mode : {TZTKParallelMode::SingleThreaded, TZTKParallelMode::MultiThreaded}) {
      PaintCoreDabWalk::ParallelMode = mode;
      // Each run starts from a newly built pattern layer, since the stroke before it has painted
      // over its own source.
      TPixelLayer* layer = PatternLayer(c.Brush.Format);
      if (c.Selected) PatternSelection();
      TPaintCorePaintSettings settings = PatternBrush(TPaintCoreBrushMethodClone::MethodID, c.Brush);
      // The test's document outlives the stroke: a reference that owns nothing.
      settings.CloneDocument = std::shared_ptr<TDocumentData>(std::shared_ptr<void>(), Doc.get());
      settings.CloneSource = c.Source;
      settings.CloneDestination = {0, 0};
      settings.BrushSettings.Color_CloneMode = c.Mode;
      settings.BrushSettings.Clone_Mode = c.Mode;
      settings.BrushSettings.Grain_Grain = 70;
      settings.PaperData = Paper(120);
      // The comparison serves as the index: the single-threaded hash goes to 0, the pool's to 1.
      hashes[mode == TZTKParallelMode::MultiThreaded] = PatternStrokeHash(layer, settings);
    }
    EXPECT_EQ(hashes[1], hashes[0]);
  }
  PaintCoreDabWalk::ParallelMode = saved;
}

// Adds nothing to the fixture; the separate suite name lets the threaded test be selected or left
// out by a test filter.
class PaintCoreCloneStressTest : public PaintCoreCloneMethodTest {};

// The crosshair asks from its thread while strokes with fresh sources run on another.
TEST_F(PaintCoreCloneStressTest, TranslateToSourceDuringStrokes) {
  // Dabs large enough to be painted in bands on the pool.
  FilledLayer(TZTKColorFormat::RGB8, {0, 0, 0}, 96);
  std::atomic<bool> done{false};
  std::atomic<int32_t> seen{0};
  std::thread crosshair([&] {
    const TPoint none{TPaintCoreClone::NoPosition, TPaintCoreClone::NoPosition};
    while (!done) {
      // The answer may change at any moment, but it has to be whole: either the marker or (5, 5)
      // shifted by (1, 2), with no mix of the two.
      const TPoint p = Engine->Clone().TranslateToSource(5, 5);
      if (p != none) {
        EXPECT_EQ(p, (TPoint{6, 7}));
        ++seen;
      }
    }
  });
  std::thread strokes([&] {
    for (int32_t i = 0; i < 20; ++i) {
      MakeSource(TZTKColorFormat::RGB8, Gradient, 96);
      TPaintCorePaintSettings settings = CloneBrush(1, 80);
      settings.CloneSource = {1, 2};
      // From here the settings hold the test's last reference. When they go at the end of the
      // round, the document may die while the other thread is asking for a position.
      Source.reset();
      EXPECT_TRUE(Stroke(settings, {At(40, 40), At(56, 50)}));
    }
    done = true;
  });
  // The strokes are joined first, as the crosshair loop ends just after they have set done.
  strokes.join();
  crosshair.join();
  EXPECT_TRUE(Errors.isEmpty());
}

}  // namespace
