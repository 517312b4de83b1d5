/*
 * Tests the warp brush from its displacement patterns up to whole strokes. The pattern tests call
 * FillPattern on small masks, where the vectors can be worked out by hand. The stroke tests drive
 * the engine through start, dabs and stop, looking at the method's fields while the stroke runs
 * and at pixels, depth and undo afterwards. The last groups compare threaded with single-threaded
 * results and pin exact output by hash, so a change in rounding or order of work shows up there
 * even where the looser checks still pass.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.h"

#include "document/Core.DocumentData.SelectionAccess.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tests/paintcore/Core.PaintCore.PatternStroke.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using TWarp = TPaintCoreBrushMethodWarp;

TPaintCoreBuffer FullMask(int32_t w, int32_t h) {
  TPaintCoreBuffer mask = TPaintCoreBuffer::Create(w, h, TZTKColorFormat::Gray16);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) std::memcpy(mask.Pixel(x, y), "\x00\x80", 2);
  return mask;
}

TEST(PaintCoreWarpPattern, WarpPushesByTheMask) {
  TPaintCoreBuffer mask = FullMask(3, 3);
  const uint16_t half = 0x4000;
  std::memcpy(mask.Pixel(0, 0), &half, 2);
  TPaintCoreVectorMap pattern;
  TWarp::FillPattern(TWarp::Warp, mask, 0, pattern);
  // Vectors are in 1/65536 of a pixel, so a full mask pushes by one whole pixel on both axes. The
  // corner at 0x4000, half of 0x8000, pushes by 32768, half a pixel.
  EXPECT_EQ(pattern.GetFixedVector(1, 1), (TPaintCoreFixedPoint{65536, 65536}));
  EXPECT_EQ(pattern.GetFixedVector(0, 0), (TPaintCoreFixedPoint{32768, 32768}));
}

TEST(PaintCoreWarpPattern, ZoomInTakesFromNinetyPercentOfTheRadius) {
  const TPaintCoreBuffer mask = FullMask(5, 5);
  TPaintCoreVectorMap pattern;
  // No grain: amount 1, the radius shrinks to 90 %: at radius 1 from 2 px right of the
  // centre to 1.8 px, at radius 0.5 from 1 px to 0.9 px.
  TWarp::FillPattern(TWarp::ZoomIn, mask, 0, pattern);
  // A vector is the new position minus the old one: 1.8 - 2 = -0.2 pixels, times 65536 is
  // -13107.2, rounded to -13107. One pixel from the centre it is -0.1 pixels, or -6554.
  EXPECT_EQ(pattern.GetFixedVector(4, 2), (TPaintCoreFixedPoint{-13107, 0}));
  EXPECT_EQ(pattern.GetFixedVector(3, 2), (TPaintCoreFixedPoint{-6554, 0}));
  EXPECT_EQ(pattern.GetFixedVector(2, 2), (TPaintCoreFixedPoint{0, 0}));
  // Full grain: amount 0, the radius loses 0.1.
  TWarp::FillPattern(TWarp::ZoomIn, mask, 0x8000, pattern);
  // Radius 0.5 becomes 0.4, so 1 pixel becomes 0.8 and the vector is again -0.2 pixels, twice what
  // the same place gave without grain.
  EXPECT_EQ(pattern.GetFixedVector(3, 2), (TPaintCoreFixedPoint{-13107, 0}));
  TWarp::FillPattern(TWarp::ZoomOut, mask, 0, pattern);
  EXPECT_EQ(pattern.GetFixedVector(3, 2), (TPaintCoreFixedPoint{6554, 0}));
}

TEST(PaintCoreWarpPattern, TwirlTurnsOneRadianAtFullGrain) {
  const TPaintCoreBuffer mask = FullMask(5, 5);
  TPaintCoreVectorMap pattern;
  TWarp::FillPattern(TWarp::TwirlCW, mask, 0x8000, pattern);
  // From 2 px right of the centre, turned by -1 radian.
  const TPaintCoreFixedPoint v = pattern.GetFixedVector(4, 2);
  // Turning (2, 0) by -1 radian gives about (1.081, -1.683), so the vector is about (-0.919,
  // -1.683) pixels. The tolerance is 2 units of 1/65536 pixel.
  EXPECT_NEAR(v.X, (2 * std::cos(1.0) - 2) * 65536, 2);
  EXPECT_NEAR(v.Y, -2 * std::sin(1.0) * 65536, 2);
  TWarp::FillPattern(TWarp::TwirlCCW, mask, 0x8000, pattern);
  EXPECT_NEAR(pattern.GetFixedVector(4, 2).Y, 2 * std::sin(1.0) * 65536, 2);
  // Without grain the twirl does not turn.
  TWarp::FillPattern(TWarp::TwirlCW, mask, 0, pattern);
  EXPECT_EQ(pattern.GetFixedVector(4, 2), (TPaintCoreFixedPoint{0, 0}));
}

// One dimension of a single pixel is enough to zero the whole pattern for zoom and twirl, even
// along the longer side: 1 by 5 and 4 by 1 both give only zeros. The plain push doesn't depend on
// a radius and still moves a 1 by 1 mask by a full pixel.
TEST(PaintCoreWarpPattern, AOnePixelMaskHasNoZoomOrTwirl) {
  TPaintCoreVectorMap pattern;
  for (TWarp::TCategory category : {TWarp::ZoomIn, TWarp::ZoomOut, TWarp::TwirlCW, TWarp::TwirlCCW}) {
    TWarp::FillPattern(category, FullMask(1, 5), 0x4000, pattern);
    for (const TPaintCoreFixedPoint& v : pattern.Vectors()) EXPECT_EQ(v, (TPaintCoreFixedPoint{0, 0})) << category;
    TWarp::FillPattern(category, FullMask(4, 1), 0x4000, pattern);
    for (const TPaintCoreFixedPoint& v : pattern.Vectors()) EXPECT_EQ(v, (TPaintCoreFixedPoint{0, 0})) << category;
  }
  TWarp::FillPattern(TWarp::Warp, FullMask(1, 1), 0, pattern);
  EXPECT_EQ(pattern.GetFixedVector(0, 0), (TPaintCoreFixedPoint{65536, 65536}));
}

// A stroke's dabs share the displacements behind their patterns while category, amount and
// size stay; whatever changes, the pattern is the one worked out afresh, for masks that
// change from call to call.
TEST(PaintCoreWarpPattern, SharedDisplacementsGiveTheFreshPattern) {
  struct TCall {
    TWarp::TCategory Category;
    uint32_t Grain;
    int32_t Width, Height;
  };
  // The order matters, since each call meets what the one before left in the shared store: an
  // exact repeat, then a new amount, a new category and a new size. A one-pixel-wide mask and a
  // plain push come in between, after which a zoom seen earlier returns.
  const TCall calls[] = {
      {TWarp::TwirlCW, 0x8000, 9, 7},  {TWarp::TwirlCW, 0x8000, 9, 7},  {TWarp::TwirlCW, 0x4000, 9, 7},
      {TWarp::ZoomIn, 0x4000, 9, 7},   {TWarp::ZoomIn, 0x4000, 12, 5},  {TWarp::ZoomIn, 0x4000, 12, 5},
      {TWarp::TwirlCCW, 0x4000, 12, 5}, {TWarp::ZoomOut, 0, 1, 5},      {TWarp::ZoomOut, 0, 12, 5},
      {TWarp::Warp, 0, 12, 5},         {TWarp::ZoomOut, 0, 12, 5},
  };
  TWarp::TDisplacements shared;
  uint32_t seed = 3;
  for (const TCall& c : calls) {
    SCOPED_TRACE(testing::Message() << "category " << int(c.Category) << ", grain " << c.Grain << ", " << c.Width
                                    << " x " << c.Height);
    TPaintCoreBuffer mask = TPaintCoreBuffer::Create(c.Width, c.Height, TZTKColorFormat::Gray16);
    for (int32_t y = 0; y < c.Height; ++y)
      for (int32_t x = 0; x < c.Width; ++x) {
        seed = seed * 1664525u + 1013904223u;
        // The modulus makes both ends possible, 0 and the full 32768.
        const auto v = uint16_t((seed >> 8) % 32769);
        std::memcpy(mask.Pixel(x, y), &v, 2);
      }
    TPaintCoreVectorMap fresh, reused;
    TWarp::FillPattern(c.Category, mask, c.Grain, fresh);
    // Only this call gets the shared store; the one above works without it and serves as the
    // reference.
    TWarp::FillPattern(c.Category, mask, c.Grain, reused, &shared);
    EXPECT_EQ(reused.Vectors(), fresh.Vectors());
  }
}

class PaintCoreWarpTest : public TPaintCoreStrokeTest {
protected:
  // The engine owns the method object, so tests can look into the running stroke. The cast is to a
  // reference, so a method of another type throws instead of giving null.
  TWarp& Method() { return dynamic_cast<TWarp&>(*Engine->BrushOperators().GetMethod(TWarp::MethodID)); }
  // A layer whose every byte differs from its neighbours'.
  TPixelLayer* Pattern(TZTKColorFormat format, int32_t size = 32) {
    TPixelLayer* layer = FilledLayer(format, std::vector<uint8_t>(std::size_t(BytesPerPixel(format)), 0), size);
    std::vector<uint8_t> data(std::size_t(size) * size * BytesPerPixel(format));
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 29 + i / 61);
    // Channels of 16 bits end at 32768. Clearing the top bit of each high byte, the odd ones in
    // little-endian order, keeps every value at 32767 or below.
    if (format == TZTKColorFormat::RGBA16 || format == TZTKColorFormat::RGB16)
      for (std::size_t i = 1; i < data.size(); i += 2) data[i] &= 0x7F;
    // The tile calls take inclusive corners, hence size - 1, unlike TRect, whose right and bottom
    // are exclusive.
    layer->Pixel().TileManager()->WriteTileData(0, 0, size - 1, size - 1, data.data(), size * BytesPerPixel(format));
    return layer;
  }
  TPaintCorePaintSettings WarpBrush(TWarp::TCategory category, uint16_t size = 15) {
    TPaintCorePaintSettings settings = Brush(TWarp::MethodID, category, size);
    // Starts without grain, so that a test that needs it sets its own value.
    settings.BrushSettings.Grain_Grain = 0;
    return settings;
  }
  static TPaintCorePaintInput Dab(int32_t x, int32_t y) {
    TPaintCorePaintInput input = At(x, y);
    // Ignoring the spacing lets a test decide where the dabs fall, which the checks on single
    // steps rely on.
    input.Spacing = TPaintCorePaintSpacing::Ignore;
    return input;
  }
  // The stored vector of an axis at (x, y), read from the field's tiles.
  static TPaintCoreFixedPoint Stored(const TPaintCoreWarpTransformation& t, int32_t x, int32_t y) {
    TPaintCoreFixedPoint v;
    // Reads one pixel, as both corners are the same; its 8 bytes are the two 32-bit parts of a
    // vector. Going through the tiles shows only what the stroke has flushed.
    t.VectorMap().TileManager()->ReadTileData(x, y, x, y, reinterpret_cast<uint8_t*>(&v), 8);
    return v;
  }
};

TEST_F(PaintCoreWarpTest, TheFirstDabChangesNothingThenThePushFollowsTheStroke) {
  TPixelLayer* layer = Pattern(TZTKColorFormat::RGB8);
  const auto before = ReadAll(layer->Pixel());
  ASSERT_TRUE(Engine->StartPainting(WarpBrush(TWarp::Warp), Dab(10, 16)));
  ASSERT_TRUE(Engine->PaintTo(Dab(10, 16)));
  EXPECT_EQ(Method().Delta(), (TPoint{0, 0}));
  EXPECT_EQ(ReadAll(layer->Pixel()), before);
  ASSERT_TRUE(Engine->PaintTo(Dab(20, 16)));
  // The delta points against the movement and builds up over the dabs. The numbers fit a mean of
  // the last delta and the new step: (0 - 10) / 2 = -5, then (-5 - 10) / 2 = -7.5, expected as -8.
  EXPECT_EQ(Method().Delta(), (TPoint{-5, 0}));
  ASSERT_TRUE(Engine->PaintTo(Dab(30, 16)));
  EXPECT_EQ(Method().Delta(), (TPoint{-8, 0}));
  ASSERT_TRUE(Engine->StopPainting(Dab(30, 16)));
  EXPECT_TRUE(Errors.isEmpty());
  const auto after = ReadAll(layer->Pixel());
  EXPECT_NE(after, before);
  // Rows far from the dabs keep their pixels.
  EXPECT_EQ(Read(layer->Pixel(), {0, 0, 32, 4}), std::vector<uint8_t>(before.begin(), before.begin() + 32 * 4 * 3));
  ExpectUndoRedo(layer, before, after);
  // Nothing survives the stroke.
  EXPECT_EQ(Method().Remapper(1), nullptr);
  EXPECT_EQ(Method().Delta(), (TPoint{0, 0}));
}

TEST_F(PaintCoreWarpTest, EveryCategoryWarpsAndUndoesBitExactly) {
  for (TZTKColorFormat format : {TZTKColorFormat::RGB8, TZTKColorFormat::RGBA8, TZTKColorFormat::RGB16,
                                 TZTKColorFormat::RGBA16})
    for (TPaintCoreCategory category = TWarp::Warp; category <= TWarp::TwirlCCW; ++category) {
      TPixelLayer* layer = Pattern(format);
      const auto before = ReadAll(layer->Pixel());
      TPaintCorePaintSettings settings = WarpBrush(static_cast<TWarp::TCategory>(category));
      // The pattern tests show that a twirl stands still at one end of the grain range, so a
      // middle value is used to make every category change pixels.
      settings.BrushSettings.Grain_Grain = 50;
      ASSERT_TRUE(Stroke(settings, {At(8, 10), At(22, 18)}));
      EXPECT_TRUE(Errors.isEmpty());
      const auto after = ReadAll(layer->Pixel());
      EXPECT_NE(after, before) << int(format) << " " << category;
      ExpectUndoRedo(layer, before, after);
    }
}

TEST_F(PaintCoreWarpTest, TheLastColumnAndRowStayPut) {
  TPixelLayer* layer = Pattern(TZTKColorFormat::RGBA8);
  const auto before = ReadAll(layer->Pixel());
  ASSERT_TRUE(Stroke(WarpBrush(TWarp::TwirlCW, 21), {At(24, 24), At(31, 31), At(26, 31)}));
  // Zooming needs no movement, so two dabs on the very corner work there directly, with much of
  // the brush hanging over the edge.
  ASSERT_TRUE(Stroke(WarpBrush(TWarp::ZoomIn, 21), {Dab(31, 31), Dab(31, 31)}));
  EXPECT_TRUE(Errors.isEmpty());
  const auto after = ReadAll(layer->Pixel());
  EXPECT_NE(after, before);
  for (int32_t i = 0; i < 32; ++i) {
    // Byte offsets at 4 bytes a pixel. For i = 2 the last column is pixel 2 * 32 + 31 = 95, byte
    // 380, and the last row is pixel 31 * 32 + 2 = 994, byte 3976.
    const std::size_t column = (std::size_t(i) * 32 + 31) * 4, row = (std::size_t(31) * 32 + i) * 4;
    EXPECT_EQ(std::vector<uint8_t>(after.begin() + column, after.begin() + column + 4),
              std::vector<uint8_t>(before.begin() + column, before.begin() + column + 4)) << i;
    EXPECT_EQ(std::vector<uint8_t>(after.begin() + row, after.begin() + row + 4),
              std::vector<uint8_t>(before.begin() + row, before.begin() + row + 4)) << i;
  }
}

TEST_F(PaintCoreWarpTest, DepthOnlyWarpsTheDepth) {
  // The results come back through references because ASSERT_TRUE needs a function returning void.
  // A failed assertion leaves only this lambda, not the test around it.
  const auto paintDepth = [&](TPaintCoreImpastoDrawTo drawTo, bool& pixelsChanged, bool& depthChanged) {
    TPixelLayer* layer = Pattern(TZTKColorFormat::RGB8);
    layer->AddImpasto();
    const TZTKBitmap& depth = layer->Impasto();
    std::vector<uint8_t> bumps(std::size_t(32) * 32 * depth.Bpp());
    for (std::size_t i = 0; i < bumps.size(); ++i) bumps[i] = uint8_t(i * 11 + i / 45);
    layer->Impasto().TileManager()->WriteTileData(0, 0, 31, 31, bumps.data(), 32 * depth.Bpp());
    const auto pixels = ReadAll(layer->Pixel());
    TPaintCorePaintSettings settings = WarpBrush(TWarp::Warp);
    settings.BrushSettings.Impasto_DrawTo = drawTo;
    // Two dabs are needed: the first has no movement to push by, the second pushes along the 10
    // pixels between them.
    ASSERT_TRUE(Dabs(settings, {{10, 16}, {20, 16}}));
    EXPECT_TRUE(Errors.isEmpty());
    pixelsChanged = ReadAll(layer->Pixel()) != pixels;
    depthChanged = ReadAll(layer->Impasto()) != bumps;
  };
  bool pixels = false, depth = false;
  paintDepth(TPaintCoreImpastoDrawTo::Depth, pixels, depth);
  EXPECT_FALSE(pixels);
  EXPECT_TRUE(depth);
  paintDepth(TPaintCoreImpastoDrawTo::ColorAndDepth, pixels, depth);
  EXPECT_TRUE(pixels);
  EXPECT_TRUE(depth);
}

TEST_F(PaintCoreWarpTest, MirroredDabsKeepTheirOwnFields) {
  Pattern(TZTKColorFormat::RGB8, 64);
  TPaintCorePaintSettings settings = WarpBrush(TWarp::Warp, 9);
  settings.MirrorMode = TPaintCoreMirrorMode::DualAxis;
  // With the centre at 32, a dab near (16, 16) has its mirror images near column 48, row 48 or
  // both. A brush of 9 can't reach back from there, so only the first axis may have a vector at
  // (16, 16).
  settings.MirrorCenter = {32, 32};
  ASSERT_TRUE(Engine->StartPainting(settings, Dab(10, 16)));
  ASSERT_TRUE(Engine->PaintTo(Dab(10, 16)));
  ASSERT_TRUE(Engine->PaintTo(Dab(16, 16)));
  const TPaintCoreWarpTransformation* first = Method().Remapper(1);
  ASSERT_NE(first, nullptr);
  for (int32_t axis = 2; axis <= 4; ++axis) {
    const TPaintCoreWarpTransformation* other = Method().Remapper(axis);
    ASSERT_NE(other, nullptr) << axis;
    EXPECT_NE(other, first);
    // Checked before StopPainting, while the fields still exist.
    EXPECT_EQ(Stored(*other, 16, 16), (TPaintCoreFixedPoint{0, 0})) << axis;
  }
  EXPECT_NE(Stored(*first, 16, 16), (TPaintCoreFixedPoint{0, 0}));
  EXPECT_EQ(Method().Remapper(5), nullptr);
  ASSERT_TRUE(Engine->StopPainting(Dab(16, 16)));
  EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(PaintCoreWarpTest, TheFieldCostsTilesOnlyWhereTheStrokeWent) {
  NewDocument(1024, 1024);
  AddLayer(1024, 1024, TZTKColorFormat::RGBA8);
  ASSERT_TRUE(Engine->StartPainting(WarpBrush(TWarp::Warp, 20), Dab(100, 100)));
  for (int32_t x = 100; x <= 300; x += 10) ASSERT_TRUE(Engine->PaintTo(Dab(x, 100)));
  TZTKTileManager& tiles = *Method().Remapper(1)->VectorMap().TileManager();
  // 1024 * 1024 pixels in 256 tiles makes 4096 pixels a tile, or 64 by 64. The dabs span about
  // columns 90 to 310 and rows 90 to 110, which is four tiles in one row of tiles; the limit of 12
  // leaves room for the rows of tiles above and below.
  EXPECT_EQ(tiles.NrTiles(), 256);
  EXPECT_LE(ValidTiles(tiles), 12);
  EXPECT_GT(ValidTiles(tiles), 0);
  ASSERT_TRUE(Engine->StopPainting(Dab(300, 100)));
}

// The stroke-level counterpart of the one-pixel mask: all vectors are zero, so the pixels must
// come back unchanged although the stroke moves.
TEST_F(PaintCoreWarpTest, AOnePixelBrushWarpsNothing) {
  TPixelLayer* layer = Pattern(TZTKColorFormat::RGB16);
  const auto before = ReadAll(layer->Pixel());
  ASSERT_TRUE(Stroke(WarpBrush(TWarp::TwirlCW, 1), {At(5, 5), At(20, 9)}));
  EXPECT_TRUE(Errors.isEmpty());
  EXPECT_EQ(ReadAll(layer->Pixel()), before);
}

TEST_F(PaintCoreWarpTest, OtherFormatsAreRefused) {
  FilledLayer(TZTKColorFormat::Gray8, {7});
  // The return value is left alone; the check is that exactly one message was reported, not one
  // for each step of the stroke.
  Dabs(WarpBrush(TWarp::ZoomIn), {{16, 16}});
  EXPECT_EQ(Errors, QStringList{QStringLiteral("Unsupported warp transformation (1)")});
}

TEST_F(PaintCoreWarpTest, FeaturesAndTheDepthSetUp) {
  TWarp& method = Method();
  using enum TPaintCoreFeature;
  TPaintCoreFeatures defaults;
  // The defaults hold features the method must drop and lack Spacing, which it must add, so both
  // directions are covered.
  for (TPaintCoreFeature f : {Size, Opacity, Jitter, Resat, ImpastoDepth, Grain}) defaults.Include(f);
  const TPaintCoreFeatures features = method.GetFeatures(defaults, TWarp::TwirlCW);
  EXPECT_TRUE(features.Contains(Spacing));
  EXPECT_TRUE(features.Contains(Grain));
  EXPECT_FALSE(features.Contains(Jitter));
  EXPECT_FALSE(features.Contains(ImpastoDepth));
  EXPECT_FALSE(method.ImpastoMaskSetup().IsEmpty());
  EXPECT_EQ(method.Categories().size(), 5u);
}

// Large dabs run their rows in bands on the pool: the result is the one thread's, for every
// category, on RGBA8 (whose rows have vector routines) and RGB16, without and then with a
// partial selection.
class PaintCoreWarpStressTest : public PaintCoreWarpTest {
protected:
  void TearDown() override {
    // The mode is static and shared by all tests, so it has to be put back or later tests would
    // run in whatever mode was used last.
    PaintCoreDabWalk::ParallelMode = TZTKParallelMode::MultiThreaded;
    PaintCoreWarpTest::TearDown();
  }
  std::vector<uint8_t> Paint(TZTKColorFormat format, TZTKParallelMode mode, TPaintCoreCategory category) {
    PaintCoreDabWalk::ParallelMode = mode;
    // Each call paints on a new layer with the same content, so two results differ only if the
    // painting did.
    TPixelLayer* layer = Pattern(format, 200);
    TPaintCorePaintSettings settings = WarpBrush(static_cast<TWarp::TCategory>(category), 120);
    settings.BrushSettings.Grain_Grain = 60;
    settings.BrushSettings.Opacity_Opacity = 70;
    // EXPECT_TRUE rather than ASSERT_TRUE, because a fatal assertion can't be used in a function
    // that returns a value.
    EXPECT_TRUE(Stroke(settings, {At(60, 70), At(140, 120), At(150, 60)}));
    EXPECT_TRUE(Errors.isEmpty());
    return ReadAll(layer->Pixel());
  }
};

TEST_F(PaintCoreWarpStressTest, LargeDabsWarpTheSameOnThePoolAsOnOneThread) {
  for (const bool selected : {false, true}) {
    // The mask belongs to the document and nothing here removes it, so the pass without a
    // selection has to come first.
    if (selected) Doc->Selection().CreateMask(TRect{20, 30, 180, 170}, 25000);
    for (TZTKColorFormat format : {TZTKColorFormat::RGBA8, TZTKColorFormat::RGB16})
      for (TPaintCoreCategory category = TWarp::Warp; category <= TWarp::TwirlCCW; ++category) {
        // The single-threaded result is the reference that the banded run must match byte for
        // byte.
        const auto one = Paint(format, TZTKParallelMode::SingleThreaded, category);
        EXPECT_EQ(Paint(format, TZTKParallelMode::MultiThreaded, category), one)
            << int(format) << " " << category << " " << selected;
      }
  }
}

// Whole strokes over a busy layer, pinned by hash: every category and format, small and
// large dabs, soft and flat edges and partial opacity.
TEST_F(TPaintCorePatternStrokeTest, WarpKeepsItsExactPixels) {
  struct TCase {
    TPaintCorePatternBrush Brush;
    uint64_t Hash;
  };
  using enum TZTKColorFormat;
  using TPaintCoreBrushProfile::Flat;
  using TPaintCoreBrushProfile::Soft;
  const TCase cases[] = {
      {{TWarp::Warp, RGB8, 30, 100, Soft}, 0x871a62d9571d8d81},
      {{TWarp::Warp, RGBA8, 30, 100, Flat}, 0xf53a8d3466b40184},
      {{TWarp::Warp, RGB16, 90, 70, Soft}, 0xb1756c35cfba6569},
      {{TWarp::Warp, RGBA16, 90, 100, Soft}, 0xfe8a7d5064270936},
      {{TWarp::Warp, RGBA8, 90, 50, Soft}, 0xddd35c38d29caa1a},
      {{TWarp::ZoomIn, RGBA8, 40, 100, Soft}, 0x669f326469d0e751},
      {{TWarp::ZoomOut, RGB8, 90, 100, Flat}, 0xa764baa8dd60a6ab},
      {{TWarp::TwirlCW, RGBA16, 40, 100, Soft}, 0x8472d35993f99c3f},
      {{TWarp::TwirlCCW, RGB16, 90, 80, Soft}, 0x708d060a2f9c1272},
      {{TWarp::ZoomIn, RGBA8, 90, 100, Soft}, 0x2d945240edcf6e32},
      {{TWarp::Warp, RGBA8, 6, 100, Flat}, 0xf0a57435bf7717e3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "category " << int(c.Brush.Category) << ", format " << int(c.Brush.Format)
                                    << ", size " << c.Brush.Size);
    TPixelLayer* layer = PatternLayer(c.Brush.Format);
    TPaintCorePaintSettings settings = PatternBrush(TWarp::MethodID, c.Brush);
    settings.PaperData = Paper(100);
    const uint64_t hash = PatternStrokeHash(layer, settings);
    // The message prints the hash actually found in hexadecimal, in the form the table uses, so an
    // intended change of the output can be carried over from it.
    EXPECT_EQ(hash, c.Hash) << std::hex << "0x" << hash;
  }
}

// The depth plane's exact result, warped alone and with the colours, on 8- and 16-bit layers
// (their depth planes differ in depth); every third depth value is flat (no slope weight).
TEST_F(TPaintCorePatternStrokeTest, WarpKeepsItsExactDepth) {
  struct TCase {
    TWarp::TCategory Category;
    TZTKColorFormat Format;
    TPaintCoreImpastoDrawTo DrawTo;
    uint64_t Hash;
  };
  using enum TZTKColorFormat;
  using enum TPaintCoreImpastoDrawTo;
  const TCase cases[] = {
      {TWarp::Warp, RGB8, Depth, 0x629b121898667b24},
      {TWarp::Warp, RGBA16, ColorAndDepth, 0xf6e7ac8b91abe3e9},
      {TWarp::TwirlCW, RGBA8, Depth, 0x939ffe14e99c18ed},
      {TWarp::ZoomOut, RGB16, Depth, 0x44d6411cbd8ef2cd},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "category " << int(c.Category) << ", format " << int(c.Format));
    TPixelLayer* layer = PatternLayer(c.Format);
    layer->AddImpasto();
    TZTKBitmap& depth = layer->Impasto();
    // The size follows the plane's own bytes per pixel, which depend on the layer's format.
    std::vector<uint8_t> bumps(std::size_t(PatternSide) * PatternSide * depth.Bpp());
    for (std::size_t i = 0; i < bumps.size(); ++i)
      bumps[i] = i % 3 == 2 && (i / 97) % 3 == 0 ? 0 : uint8_t(i * 11 + i / 45);
    depth.TileManager()->WriteTileData(0, 0, PatternSide - 1, PatternSide - 1, bumps.data(),
                                       PatternSide * depth.Bpp());
    TPaintCorePaintSettings settings =
        PatternBrush(TWarp::MethodID, {c.Category, c.Format, 40, 100, TPaintCoreBrushProfile::Soft});
    settings.BrushSettings.Impasto_DrawTo = c.DrawTo;
    settings.PaperData = Paper(100);
    ASSERT_TRUE(Stroke(settings, PatternPoints()));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    const std::vector<uint8_t> after = ReadAll(depth);
    // A hash alone would also accept a value pinned from an untouched plane, so the change itself
    // is checked first.
    EXPECT_NE(after, bumps) << "the stroke left the depth alone";
    EXPECT_EQ(Hash(after), c.Hash) << std::hex << "0x" << Hash(after);
  }
}

// Under a selection: partly selected and unselected pixels, for a push and a zoom.
TEST_F(TPaintCorePatternStrokeTest, WarpKeepsItsExactPixelsUnderASelection) {
  struct TCase {
    TPaintCorePatternBrush Brush;
    uint16_t Selected;
    uint64_t Hash;
  };
  using enum TZTKColorFormat;
  const TCase cases[] = {
      {{TWarp::Warp, RGBA8, 40, 100, TPaintCoreBrushProfile::Soft}, 25000, 0x824abb551fde32d6},
      {{TWarp::ZoomIn, RGB16, 40, 100, TPaintCoreBrushProfile::Soft}, 32768, 0xf5cdc122497f172e},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "category " << int(c.Brush.Category) << ", format " << int(c.Brush.Format));
    TPixelLayer* layer = PatternLayer(c.Brush.Format);
    // The mask has to be in place before the stroke. The first case selects at 25000 of 32768,
    // about 76 %, the second at the full value; outside the rectangle nothing is selected, and the
    // stroke is hashed over both areas.
    Doc->Selection().CreateMask(TRect{30, 20, 120, 140}, c.Selected);
    TPaintCorePaintSettings settings = PatternBrush(TWarp::MethodID, c.Brush);
    settings.PaperData = Paper(100);
    const uint64_t hash = PatternStrokeHash(layer, settings);
    EXPECT_EQ(hash, c.Hash) << std::hex << "0x" << hash;
  }
}

}  // namespace
