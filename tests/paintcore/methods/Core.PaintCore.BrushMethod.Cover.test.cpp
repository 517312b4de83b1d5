/*
 * Paints dabs and strokes through the shared stroke fixtures, reads the layer back as raw bytes
 * and compares them with a result known in another way. That result is the brush mask itself, a
 * dab painted with other settings, the same dab under a full selection, or a stored hash. The
 * grain, edge and hard arithmetic is also checked directly, with no layer involved. The last
 * stroke test switches a parallel mode shared with the dab walk, so it has to put the old value
 * back when it ends.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.Cover.h"

#include "paintcore/Core.PaintCore.BrushMethod.HardContrastTable.h"

#include "paintcore/types/Core.PaintCore.BrushMask.h"
#include "paintcore/Core.PaintCore.RowBands.h"
#include "tests/paintcore/Core.PaintCore.PatternStroke.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class PaintCoreCoverTest : public TPaintCoreStrokeTest {
protected:
  // Fills a fresh transparent layer on every call, so results from different settings can be
  // compared byte for byte. The settings come in by value because the document pointer is set on
  // them here, and callers keep their own copy unchanged.
  std::vector<uint8_t> DabOnClearLayer(TPaintCorePaintSettings settings) {
    TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGBA8, {0, 0, 0, 0});
    settings.Document = Doc.get();
    EXPECT_TRUE(Dabs(settings, {{16, 16}}));
    EXPECT_TRUE(Errors.isEmpty());
    return ReadAll(layer->Pixel());
  }
};

// Flat coverage is all or nothing: a mask value of 1 must give the same opaque black as a full
// one, so the soft rim of the mask may not show up as partial alpha.
TEST_F(PaintCoreCoverTest, FlatCoversEveryPixelTheMaskTouches) {
  TPaintCorePaintSettings settings = Brush(0, 0, 9);
  const std::vector<uint8_t> after = DabOnClearLayer(settings);
  const TPaintCoreBuffer mask = BuildBrushMask(TPaintCoreBrushShape::Circle, 9, 0, 100, 0, TPaintCoreBrushProfile::Medium);
  // Puts the middle of the mask on the dab's point. A mask 9 wide would start at 16 - 4 = 12 and
  // end at column 20.
  const int32_t left = 16 - mask.Width() / 2, top = 16 - mask.Height() / 2;
  for (int32_t y = 0; y < mask.Height(); ++y)
    for (int32_t x = 0; x < mask.Width(); ++x) {
      uint16_t m;
      // Mask values are 16 bits wide while Pixel is read as raw memory, so the two bytes are
      // copied out rather than read through a cast pointer.
      std::memcpy(&m, mask.Pixel(x, y), 2);
      // The layer is 32 pixels wide with 4 bytes each, so pixel (12, 12) starts at (12 * 32 + 12)
      // * 4 = 1584.
      const std::size_t at = (std::size_t(top + y) * 32 + left + x) * 4;
      const std::vector<uint8_t> pixel(after.begin() + at, after.begin() + at + 4);
      const std::vector<uint8_t> expected = m > 0 ? std::vector<uint8_t>{0, 0, 0, 255} : std::vector<uint8_t>{0, 0, 0, 0};
      EXPECT_EQ(pixel, expected) << x << "," << y;
    }
}

TEST_F(PaintCoreCoverTest, SoftKeepsTheFalloffAndUnknownCategoriesPaintSoft) {
  const std::vector<uint8_t> soft = DabOnClearLayer(Brush(0, 1, 9));
  // Alpha is the fourth byte of a pixel; for the centre (16, 16) that is byte 2115.
  const auto alpha = [&](int32_t x, int32_t y) { return soft[(std::size_t(y) * 32 + x) * 4 + 3]; };
  // Three pixels from the centre is still inside a 9 pixel dab but on its slope, so alpha there
  // must lie strictly between nothing and full.
  EXPECT_GT(alpha(16, 16), alpha(19, 16));
  EXPECT_GT(alpha(19, 16), 0);
  EXPECT_LT(alpha(19, 16), 255);
  EXPECT_EQ(DabOnClearLayer(Brush(0, 9, 9)), soft);
}

TEST_F(PaintCoreCoverTest, NoOpacityNoPaint) {
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGBA8, {0, 0, 0, 0});
  const auto before = ReadAll(layer->Pixel());
  TPaintCorePaintInput point = At(16, 16, 0.0);
  point.Spacing = TPaintCorePaintSpacing::Ignore;
  // Asserted so that an untouched layer can't come from a stroke that failed.
  ASSERT_TRUE(Stroke(Brush(), {point, point}));
  EXPECT_EQ(ReadAll(layer->Pixel()), before);
}

TEST_F(PaintCoreCoverTest, GrainyCategoriesFollowThePaper) {
  struct TCase {
    const char* Name;
    TPaintCoreCategory Category;
    uint8_t Grain, Paper, Opacity;
    bool Painted;
  };
  // Each case either paints exactly like the flat dab or leaves the layer empty, with no partial
  // result allowed. For the hard category on paper 100, no grain gives 100 + 120 = 220 before the
  // contrast table and full grain gives 100 - 80 = 20.
  const TCase cases[] = {
      {"grainy flat, no grain", 2, 0, 0, 100, true},    {"grainy flat, dark paper", 2, 100, 0, 100, false},
      {"grainy flat, light paper", 2, 100, 255, 100, true}, {"grainy soft, dark paper", 3, 100, 0, 100, false},
      {"edge at 10 %", 4, 0, 255, 10, true},             {"edge, full grain", 4, 100, 255, 100, false},
      {"hard, no grain", 5, 0, 100, 100, true},          {"hard, full grain", 5, 100, 100, 100, false},
  };
  // One reference serves every painted case, including the edge at opacity 10, which must
  // therefore come out as strong as the flat dab.
  const std::vector<uint8_t> flat = DabOnClearLayer(FlatBrush(0, 0));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPaintCorePaintSettings settings = FlatBrush(0, c.Category, c.Opacity);
    settings.BrushSettings.Grain_Grain = c.Grain;
    settings.PaperData = Paper(c.Paper);
    const std::vector<uint8_t> after = DabOnClearLayer(settings);
    if (c.Painted) EXPECT_EQ(after, flat);
    else EXPECT_EQ(after, std::vector<uint8_t>(after.size(), 0));
  }
}

// A small dab whose amounts depend on its opacity alone finds them in one pass over its mask;
// a selection takes the pixel by pixel route. Under a selection of every pixel both must paint
// alike: inside a tile, across a tile boundary, cut at each edge of the layer (its mask read
// from an inner row or column) and in the narrow last tile of the layer.
TEST_F(PaintCoreCoverTest, SmallDabsPaintAsUnderASelectionOfEveryPixel) {
  constexpr int32_t side = 100;
  struct TLayerKind {
    TZTKColorFormat Format;
    std::vector<uint8_t> Pixel;
  };
  // Both fills are partly transparent, so a difference in blending either colour or alpha would
  // show. The 16-bit pixel is spelled as byte pairs, low byte first: 0, 0x40 is 0x4000, half of
  // 32768.
  const TLayerKind kinds[] = {{TZTKColorFormat::RGBA8, {40, 90, 200, 128}},
                              {TZTKColorFormat::RGBA16, {0, 0x10, 0, 0x20, 0, 0x30, 0, 0x40}}};
  // A 7 pixel dab reaches about 3 pixels each way: at x = 64 it spans 61 to 67, at x = 1 it loses
  // columns on the left, and at 98 it runs past the last column, 99.
  const TPoint places[] = {{30, 30}, {64, 20}, {20, 63}, {1, 50}, {50, 1}, {98, 50}, {50, 98}, {97, 97}};
  for (const TLayerKind& kind : kinds)
    for (const TPaintCoreCategory category : {TPaintCoreCategory(0), TPaintCoreCategory(1)})
      for (const TPoint& at : places) {
        SCOPED_TRACE(testing::Message() << "format " << int(kind.Format) << ", category " << int(category) << ", at "
                                        << at.X << "," << at.Y);
        TPaintCorePaintSettings settings = Brush(0, category, 7);
        settings.BrushSettings.Opacity_Opacity = 60;
        const auto paint = [&](bool selected) {
          TPixelLayer* layer = FilledLayer(kind.Format, kind.Pixel, side);
          // 32768 is the full 16-bit value, so the selection changes the route taken but should
          // not weaken the paint.
          if (selected) Doc->Selection().CreateMask(TRect{0, 0, side, side}, 32768);
          settings.Document = Doc.get();
          const std::vector<uint8_t> before = ReadAll(layer->Pixel());
          EXPECT_TRUE(Dabs(settings, {at}));
          const std::vector<uint8_t> after = ReadAll(layer->Pixel());
          // Without this check, two routes that both painted nothing would count as equal.
          EXPECT_NE(after, before);
          return after;
        };
        EXPECT_EQ(paint(false), paint(true));
        EXPECT_TRUE(Errors.isEmpty());
      }
}

// These values fit a blend from 32768 at no grain down to the paper's own value at full grain;
// half grain over paper 0 gives 16384.
TEST(PaintCoreCoverAmounts, GrainEdgeAndHardValues) {
  using B = TPaintCoreBrushMethodBase;
  EXPECT_EQ(B::GrainFactor(0, 1000), 32768u);
  EXPECT_EQ(B::GrainFactor(32768, 1000), 1000u);
  EXPECT_EQ(B::GrainFactor(16384, 0), 16384u);
  // Full grain blocks the edge even with the other two arguments at their maximum. The next two
  // checks pin the exact step without grain: 2443 passes and 2442 does not.
  EXPECT_FALSE(B::EdgePasses(32768, 32768, 32768));
  EXPECT_TRUE(B::EdgePasses(0, 32768, 2443));
  EXPECT_FALSE(B::EdgePasses(0, 32768, 2442));
  // No grain raises the paper by 120 before the contrast table, full grain lowers it by 80.
  EXPECT_EQ(B::HardValue(0, 0, 32768), HardContrastTable[Channel8To16[120]]);
  // 200 - 80 = 120, the same table entry that paper 0 reaches without grain.
  EXPECT_EQ(B::HardValue(32768, 200, 32768), HardContrastTable[Channel8To16[120]]);
  // 50 - 80 falls below zero and must end at 0 instead of wrapping round to a large unsigned
  // value.
  EXPECT_EQ(B::HardValue(32768, 50, 32768), 0u);
  // A zero third argument gives 0 even for the lightest paper, where 255 + 120 also exceeds the
  // 8-bit range.
  EXPECT_EQ(B::HardValue(0, 255, 0), 0u);
}

class PaintCoreScaledDabTest : public TPaintCorePatternStrokeTest {};

// Pins the exact pixels of strokes whose dab masks are scaled by the pen pressure every dab
// and shifted by the dab's fraction of a pixel, through the covering methods, in every
// format, dabs small and large enough for row bands; the same on one thread and the pool.
TEST_F(PaintCoreScaledDabTest, PressureSizedStrokesKeepTheirPixels) {
  using enum TZTKColorFormat;
  using P = TPaintCoreBrushProfile;
  // A case holds one hash for both thread modes, so a result that depends on how the work is split
  // fails in at least one of them.
  struct TCase {
    TPaintCoreMethod Method;
    TPaintCorePatternBrush Brush;
    bool AntiAlias, SizeByPressure;
    uint16_t Angle;
    uint64_t Hash;
  };
  // The brush values are filled in by position, so reordering the fields of the brush type would
  // change what these rows mean. The last two rows turn off pressure on size.
  const TCase cases[] = {
      {0, {1, RGBA8, 9, 100, P::Medium}, true, true, 0, 0x91033f4579c4cddcull},
      {0, {1, RGBA8, 40, 100, P::Soft}, true, true, 0, 0xe74d422d46bf0f6bull},
      {0, {1, RGBA8, 130, 100, P::Medium}, true, true, 0, 0xa215c7ebcd97c18ull},
      {0, {1, RGBA8, 130, 100, P::Medium}, false, true, 0, 0x4a1d3b5f0e9a5d07ull},
      {0, {1, RGBA16, 130, 70, P::Dull}, true, true, 0, 0x2574b9acc448ff22ull},
      {0, {1, RGB8, 130, 100, P::Linear}, true, true, 0, 0x212155d021d362ccull},
      {0, {1, RGB16, 75, 100, P::Medium}, true, true, 0, 0x4d453f99a040a6baull},
      {0, {0, RGBA8, 110, 100, P::Medium}, true, true, 0, 0x626a6d3ff677441full},
      {0, {3, RGBA8, 110, 80, P::Medium}, true, true, 0, 0x3dd4b896b46d53cull},
      {2, {1, RGBA8, 110, 60, P::Medium}, true, true, 0, 0x30f64907c039d89ull},
      {2, {1, RGBA16, 25, 60, P::Soft}, true, true, 0, 0xc2eb67cce9679b0eull},
      {3, {1, RGBA8, 110, 100, P::Medium}, true, true, 0, 0x289d0eb451b64bafull},
      {1, {1, RGBA8, 110, 100, P::Medium}, true, true, 0, 0x9af2e715c49102b0ull},
      {4, {1, RGBA8, 110, 100, P::Medium}, true, true, 0, 0x63448086d02ef34cull},
      {0, {1, RGBA8, 110, 100, P::Medium}, true, true, 180, 0x5add5cf4fc85c888ull},
      {0, {1, RGBA16, 110, 100, P::Medium}, true, true, 90, 0x6311d9b4be57ff85ull},
      {0, {1, RGBA8, 110, 100, P::Medium}, true, false, 0, 0x02be6abb2ad3d30eull},
      {2, {1, RGBA16, 30, 50, P::Soft}, true, false, 0, 0xd8cf25a05f435ef3ull},
  };
  // The mode is shared state outside the fixture, so it is saved here for the tests that run
  // later.
  const TZTKParallelMode mode = PaintCoreDabWalk::ParallelMode.load();
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << int(c.Method) << ", category " << int(c.Brush.Category)
                                    << ", format " << int(c.Brush.Format) << ", size " << c.Brush.Size
                                    << ", anti-alias " << c.AntiAlias << ", pressure on size " << c.SizeByPressure
                                    << ", angle " << c.Angle);
    for (const TZTKParallelMode walk : {TZTKParallelMode::SingleThreaded, TZTKParallelMode::MultiThreaded}) {
      PaintCoreDabWalk::ParallelMode = walk;
      // Each mode needs a new layer, or the second stroke would land on top of the first and hash
      // differently.
      TPixelLayer* layer = PatternLayer(c.Brush.Format);
      TPaintCorePaintSettings settings = PatternBrush(c.Method, c.Brush);
      settings.BrushSettings.Size_Controller =
          c.SizeByPressure ? TPaintCoreInputController::Pressure : TPaintCoreInputController::None;
      settings.BrushSettings.General_AntiAlias = c.AntiAlias ? 1 : 0;
      settings.BrushSettings.Angle_Angle = c.Angle;
      const uint64_t hash = PatternStrokeHash(layer, settings);
      // Prints the actual hash in the table's own notation on a mismatch. A non-fatal check
      // matters here: a fatal one would return from the test before the shared mode is restored.
      EXPECT_EQ(hash, c.Hash) << std::hex << "0x" << hash;
    }
  }
  PaintCoreDabWalk::ParallelMode = mode;
}

}  // namespace
