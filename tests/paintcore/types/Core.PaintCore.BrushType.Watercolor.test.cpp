#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.h"

#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/Core.PaintCore.RowBands.h"
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Helper.h"
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Mask.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

namespace {

using namespace PaintCoreWatercolor;
using namespace PaintCoreWatercolorPolygon;

bool Equal(const TPaintCoreBuffer& a, const TPaintCoreBuffer& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() && std::memcmp(a.Data(), b.Data(), a.Size()) == 0;
}

bool AllZero(const TPaintCoreBuffer& mask) {
  const auto* v = reinterpret_cast<const uint16_t*>(mask.Data());
  for (int32_t i = 0; i < mask.Width() * mask.Height(); ++i)
    if (v[i] != 0) return false;
  return true;
}

float DistanceToSegment(TPaintCoreFloatPoint p, TPaintCoreFloatPoint a, TPaintCoreFloatPoint b) {
  const float dx = b.X - a.X, dy = b.Y - a.Y;
  const float t = std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy);
}

TEST(PaintCoreWatercolorTest, LayersAreTheRatePlusTwentyFive) {
  TPaintCoreRandom random;
  const TPaintCoreWatercolorPolygon base = RegularPolygon(4, 10, 0);
  EXPECT_EQ(MakeLayerPolygons(base, 0, random).size(), 25u);
  EXPECT_EQ(MakeLayerPolygons(base, 100, random).size(), 125u);
  // Each layer is deformed two to five times: every deformation doubles the vertices.
  for (const TPaintCoreWatercolorPolygon& layer : MakeLayerPolygons(base, 50, random)) {
    EXPECT_GE(layer.size(), 16u);
    EXPECT_LE(layer.size(), 128u);
  }
}

TEST(PaintCoreWatercolorTest, LayerOpacitiesAreTenSmallSteps) {
  // One polygon covering the whole mask: the result is exactly that layer's opacity.
  const TPaintCoreWatercolorPolygons layer{{{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}};
  const std::set<uint16_t> steps{0, 129, 257, 386, 514, 643, 771, 900, 1028, 1157};
  std::set<uint16_t> seen;
  for (uint32_t seed = 0; seed < 60; ++seed) {
    TPaintCoreRandom random;
    random.SetSeed(seed);
    TPaintCoreBuffer mask = TPaintCoreBuffer::Create(8, 8, TZTKColorFormat::Gray16);
    RenderPolygonsTo(layer, mask, random);
    const uint16_t value = *reinterpret_cast<const uint16_t*>(mask.Pixel(3, 3));
    seen.insert(value);
    if (value == 0) {
      EXPECT_TRUE(AllZero(mask)) << seed;
    }
  }
  EXPECT_EQ(seen, steps);
}

TEST(PaintCoreWatercolorTest, NoFlowLeavesTheBasePolygonRegular) {
  for (uint32_t seed = 1; seed < 20; ++seed) {
    TPaintCoreRandom random, replay;
    random.SetSeed(seed);
    replay.SetSeed(seed);
    const TPaintCoreWatercolorPolygon base = MakeBasePolygon(40, 0, 25, random);
    const auto n = int32_t(3 + replay.Next(4));
    const TPaintCoreWatercolorPolygon regular = RegularPolygon(n, 20, replay.Value(0.0f, 1.0f) * 6.2831854820251465f);
    for (const TPaintCoreFloatPoint& p : base) {
      float nearest = 1e9f;
      for (int32_t i = 0; i < n; ++i) nearest = std::min(nearest, DistanceToSegment(p, regular[i], regular[(i + 1) % n]));
      EXPECT_LT(nearest, 1e-3f) << seed;
    }
  }
}

TEST(PaintCoreWatercolorTest, TheFringeSetsHowFarApartOutlinePointsStay) {
  const TPaintCoreWatercolorPolygon line{{0, 0}, {3, 0}, {6, 0}, {9, 0}, {12, 0}, {13, 0}};
  EXPECT_EQ(ReducePolygon(line, 6), (TPaintCoreWatercolorPolygon{{0, 0}, {6, 0}, {12, 0}}));
  EXPECT_EQ(ReducePolygon(line, 0), line);
  // Fringe 0 thins by size / 2; a large fringe keeps more of the inserted points.
  std::size_t thin = 0, ragged = 0;
  for (uint32_t seed = 1; seed < 30; ++seed) {
    TPaintCoreRandom a, b;
    a.SetSeed(seed);
    b.SetSeed(seed);
    thin += MakeBasePolygon(60, 50, 0, a).size();
    ragged += MakeBasePolygon(60, 50, 50, b).size();
  }
  EXPECT_LT(thin * 2, ragged);
}

TEST(PaintCoreWatercolorTest, SizesIncludeTheOrigin) {
  EXPECT_EQ(PolygonSize({{2, 3}, {5.6f, 7}}), (TSize{6, 7}));
  EXPECT_EQ(PolygonSize({{-2, -3}, {5, 1}}), (TSize{7, 4}));
  EXPECT_EQ(MaxPolygonSize({{{1, 9}}, {{8, 1}}}), (TSize{8, 9}));
  EXPECT_EQ(MaxPolygonSize({}), (TSize{0, 0}));
}

TEST(PaintCoreWatercolorTest, TheDabMaskFitsTheLargestLayer) {
  TPaintCoreRandom random, replay;
  random.SetSeed(99);
  replay.SetSeed(99);
  const TPaintCoreWatercolorPolygon base = MakeBasePolygon(40, 50, 25, random);
  replay = random;
  const TPaintCoreBuffer mask = MakeWatercolorMask(base, 41, 10, random);
  const TSize size = MaxPolygonSize(MakeLayerPolygons(base, 10, replay));
  EXPECT_EQ(mask.Width(), 20 + size.cx + 2);
  EXPECT_EQ(mask.Height(), 20 + size.cy + 2);
  EXPECT_FALSE(AllZero(mask));
}

TEST(PaintCoreWatercolorTest, BlendingMovesTowardTheLayer) {
  TPaintCoreBuffer dest = TPaintCoreBuffer::Create(2, 1, TZTKColorFormat::Gray16);
  auto* d = reinterpret_cast<uint16_t*>(dest.Data());
  d[0] = 1000;
  d[1] = 0x8000;
  TPaintCoreWatercolorMask layer{0x8000, TPaintCoreBuffer::Create(2, 1, TZTKColorFormat::Gray16)};
  reinterpret_cast<uint16_t*>(layer.Data.Data())[0] = 0x8000;
  reinterpret_cast<uint16_t*>(layer.Data.Data())[1] = 0;
  layer.Opacity = 1157;
  layer.BlendTo(dest);
  EXPECT_EQ(d[0], (1000 * 0x8000 + (0x8000 - 1000) * 1157) >> 15);
  EXPECT_EQ(d[1], (0x8000 * 0x8000 - 0x8000 * 1157) >> 15);
  layer.Opacity = 0x8000;
  layer.BlendTo(dest);
  EXPECT_EQ(d[0], 0x8000);
  EXPECT_EQ(d[1], 0);
  // Masks of another size are left alone.
  TPaintCoreBuffer other = TPaintCoreBuffer::Create(3, 1, TZTKColorFormat::Gray16);
  other.Fill(0);
  layer.BlendTo(other);
  EXPECT_TRUE(AllZero(other));
}

TEST(PaintCoreWatercolorStressTest, TheMaskDoesNotDependOnTheThreads) {
  const auto build = [](TZTKParallelMode mode) {
    const TZTKParallelMode saved = PaintCoreDabWalk::ParallelMode.exchange(mode);
    TPaintCoreRandom random;
    random.SetSeed(4242);
    const TPaintCoreWatercolorPolygon base = MakeBasePolygon(80, 60, 30, random);
    TPaintCoreBuffer mask = MakeWatercolorMask(base, 80, 75, random);
    PaintCoreDabWalk::ParallelMode = saved;
    return mask;
  };
  const TPaintCoreBuffer single = build(TZTKParallelMode::SingleThreaded);
  EXPECT_TRUE(Equal(build(TZTKParallelMode::MultiThreaded), single));
  EXPECT_TRUE(Equal(build(TZTKParallelMode::MultiThreaded), single));
  EXPECT_FALSE(AllZero(single));
}

// A dab mask made over a window of it holds, inside the window, the values of the whole mask
// and nothing outside, and draws the same random values, so the dab after it is the same:
// small masks (summed in a grid) and large ones (whose whole masks take the cell list), and
// windows at the sides, inside, one pixel, and none.
TEST(PaintCoreWatercolorTest, AWindowOfTheMaskHoldsTheWholeMasksValues) {
  for (const int32_t size : {30, 255}) {
    TPaintCoreRandom random;
    random.SetSeed(77);
    const TPaintCoreWatercolorPolygon base = MakeBasePolygon(float(size), 50, 25, random);
    const uint32_t seed = random.Seed();
    const TPaintCoreWatercolorPolygons layers = MakeLayerPolygons(base, 20, random);
    const TSize extent = MaskSize(layers, size);
    const uint32_t drawn = random.Seed();
    TPaintCoreBuffer whole = TPaintCoreBuffer::Create(extent.cx, extent.cy, TZTKColorFormat::Gray16);
    RenderPolygonsTo(layers, whole, random);
    const uint32_t after = random.Seed();
    const int32_t w = extent.cx, h = extent.cy;
    const TRect windows[] = {{0, 0, w, h},         {0, 0, 7, h},          {w - 9, 0, w, 5},
                             {w / 3, h / 4, w / 2, h / 2 + 3}, {w / 2, h / 2, w / 2 + 1, h / 2 + 1},
                             {5, 5, 5, 9},         {-20, -20, w + 20, 6}};
    for (const TRect& window : windows) {
      SCOPED_TRACE(testing::Message() << "size " << size << ", window " << window.Left << "," << window.Top << ","
                                      << window.Right << "," << window.Bottom);
      random.SetSeed(drawn);
      TPaintCoreBuffer part = TPaintCoreBuffer::Create(w, h, TZTKColorFormat::Gray16);
      RenderPolygonsTo(layers, part, random, window);
      EXPECT_EQ(random.Seed(), after);
      const TRect inside = IntersectRect(window, {0, 0, w, h});
      int64_t differences = 0;
      for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
          const bool in = x >= inside.Left && x < inside.Right && y >= inside.Top && y < inside.Bottom;
          const uint16_t expected = in ? *reinterpret_cast<const uint16_t*>(whole.Pixel(x, y)) : 0;
          differences += *reinterpret_cast<const uint16_t*>(part.Pixel(x, y)) != expected;
        }
      EXPECT_EQ(differences, 0);
    }
    EXPECT_NE(seed, drawn);
  }
}

// A dab known to miss the layer before its layers are made: no mask is larger than the bound,
// and skipping the layers draws exactly what making them and laying them down draws.
TEST(PaintCoreWatercolorTest, ADabOffTheLayerDrawsWhatItWouldHaveDrawn) {
  TPaintCoreRandom random;
  random.SetSeed(31337);
  int32_t closest = INT32_MAX;
  for (int32_t dab = 0; dab < 60; ++dab) {
    const auto size = int32_t(1 + random.Next(255));
    const auto flow = float(random.Next(101)), fringe = float(random.Next(51));
    const auto rate = int32_t(1 + random.Next(75));
    SCOPED_TRACE(testing::Message() << "size " << size << ", flow " << flow << ", rate " << rate);
    const TPaintCoreWatercolorPolygon base = MakeBasePolygon(float(size), flow, fringe, random);
    const TSize bound = MaskSizeBound(base, size);
    TPaintCoreRandom skipped = random;
    const TPaintCoreWatercolorPolygons layers = MakeLayerPolygons(base, rate, random);
    const TSize extent = MaskSize(layers, size);
    EXPECT_LE(extent.cx, bound.cx);
    EXPECT_LE(extent.cy, bound.cy);
    closest = std::min({closest, bound.cx - extent.cx, bound.cy - extent.cy});
    TPaintCoreBuffer mask = TPaintCoreBuffer::Create(extent.cx, extent.cy, TZTKColorFormat::Gray16);
    RenderPolygonsTo(layers, mask, random, {});
    SkipLayers(base, rate, skipped);
    ASSERT_EQ(skipped.Seed(), random.Seed());
  }
  // The bound is not so loose that every dab near the layer would be made in full.
  EXPECT_LT(closest, 200);
}

// A watercolour stroke on a small layer paints what the same stroke paints on the same
// pixels of a layer that holds every dab whole: dabs mostly or wholly off the small layer are
// made only where they land, and the dabs after them stay the same.
class PaintCoreWatercolorOffLayerTest : public TPaintCoreStrokeTest {
protected:
  // The layer's pixels after the stroke through points, moved by offset, on a document and
  // layer of side x side.
  std::vector<uint8_t> Paint(int32_t side, int32_t offset, TPaintCoreMirrorMode mirror,
                             const std::vector<TPoint>& points) {
    NewDocument(side, side);
    TPixelLayer* layer = AddLayer(side, side, TZTKColorFormat::RGBA8);
    TPaintCorePaintSettings settings = Brush(0, 1, 60);
    settings.BrushSettings.General_BrushType = TPaintCoreBrushTypeWatercolor::TypeID;
    settings.BrushSettings.Water_Rate = 5;
    settings.BrushSettings.Spacing_Spacing = 15;
    settings.MirrorMode = mirror;
    settings.MirrorCenter = {offset + 24, offset + 20};
    std::vector<TPaintCorePaintInput> inputs;
    for (const TPoint& p : points) inputs.push_back(At(p.X + offset, p.Y + offset));
    Engine->Random().SetSeed(5150);
    EXPECT_TRUE(Stroke(settings, inputs));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QStringLiteral("; ")).toStdString();
    return ReadAll(layer->Pixel());
  }
};

TEST_F(PaintCoreWatercolorOffLayerTest, PaintsWhatALayerHoldingEveryDabPaints) {
  constexpr int32_t Small = 48, Large = 400, Offset = 176;
  const struct {
    TPaintCoreMirrorMode Mirror;
    std::vector<TPoint> Points;
  } cases[] = {{TPaintCoreMirrorMode::None, {{-70, -60}, {110, -40}, {-30, 90}}},
               {TPaintCoreMirrorMode::None, {{-90, 20}, {140, 30}}},
               {TPaintCoreMirrorMode::Vertical, {{-60, -50}, {30, 10}, {100, 70}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mirror " << int(c.Mirror) << ", from " << c.Points.front().X);
    const std::vector<uint8_t> small = Paint(Small, 0, c.Mirror, c.Points);
    const std::vector<uint8_t> large = Paint(Large, Offset, c.Mirror, c.Points);
    std::vector<uint8_t> crop;
    for (int32_t y = Offset; y < Offset + Small; ++y)
      crop.insert(crop.end(), large.begin() + (std::ptrdiff_t(y) * Large + Offset) * 4,
                  large.begin() + (std::ptrdiff_t(y) * Large + Offset + Small) * 4);
    EXPECT_TRUE(small == crop);
    EXPECT_NE(std::count(small.begin(), small.end(), 0), std::ptrdiff_t(small.size()));
  }
}

// Watercolour dabs through the engine on a transparent 128 x 96 layer, the engine's random
// source seeded before each stroke.
class PaintCoreWatercolorMirrorTest : public TPaintCoreStrokeTest {
protected:
  std::vector<uint8_t> Paint(TPaintCoreMirrorMode mode, const std::vector<TPoint>& dabs, uint32_t seed) {
    NewDocument(128, 96);
    TPixelLayer* layer = AddLayer(128, 96, TZTKColorFormat::RGBA8);
    TPaintCorePaintSettings settings = Brush(0, 1, 15);
    settings.BrushSettings.General_BrushType = TPaintCoreBrushTypeWatercolor::TypeID;
    settings.BrushSettings.Water_Rate = 5;
    settings.BrushSettings.Water_Flow = 30;
    settings.MirrorMode = mode;
    settings.MirrorCenter = {64, 48};
    Engine->Random().SetSeed(seed);
    EXPECT_TRUE(Dabs(settings, dabs));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QStringLiteral("; ")).toStdString();
    return ReadAll(layer->Pixel());
  }
  // The 48 x 48 pixels around a dab.
  static std::vector<uint8_t> Around(const std::vector<uint8_t>& pixels, TPoint at) {
    std::vector<uint8_t> patch;
    for (int32_t y = at.Y - 24; y < at.Y + 24; ++y)
      for (int32_t x = at.X - 24; x < at.X + 24; ++x)
        for (int32_t k = 0; k < 4; ++k)
          patch.push_back(x >= 0 && y >= 0 && x < 128 && y < 96 ? pixels[(std::size_t(y) * 128 + x) * 4 + k] : 0);
    return patch;
  }
  // A patch mirrored left-right, or top-bottom.
  static std::vector<uint8_t> Flipped(const std::vector<uint8_t>& patch, bool leftRight) {
    std::vector<uint8_t> flipped(patch.size());
    for (int32_t y = 0; y < 48; ++y)
      for (int32_t x = 0; x < 48; ++x) {
        const int32_t from = leftRight ? y * 48 + 47 - x : (47 - y) * 48 + x;
        std::copy_n(patch.begin() + from * 4, 4, flipped.begin() + (y * 48 + x) * 4);
      }
    return flipped;
  }
};

TEST_F(PaintCoreWatercolorMirrorTest, EveryAxisBuildsItsOwnBasePolygon) {
  // A mirrored dab draws its polygons as a dab of its own at the mirrored place would, right
  // after the copy before it: each axis its own base polygon and layers, none flipped.
  const struct {
    TPaintCoreMirrorMode Mode;
    std::vector<TPoint> Copies;
  } cases[] = {{TPaintCoreMirrorMode::Vertical, {{30, 22}, {98, 22}}},
               {TPaintCoreMirrorMode::Horizontal, {{30, 22}, {30, 74}}},
               {TPaintCoreMirrorMode::DualAxis, {{30, 22}, {98, 22}, {98, 74}, {30, 74}}}};
  for (const auto& c : cases) {
    for (uint32_t seed : {3u, 1234u}) {
      SCOPED_TRACE(testing::Message() << "mode " << int(c.Mode) << ", seed " << seed);
      const std::vector<uint8_t> mirrored = Paint(c.Mode, {c.Copies.front()}, seed);
      const std::vector<uint8_t> separate = Paint(TPaintCoreMirrorMode::None, c.Copies, seed);
      EXPECT_TRUE(mirrored == separate);
      // The copies differ from one another, moved or mirrored: no mask is shared.
      const std::vector<uint8_t> first = Around(mirrored, c.Copies[0]);
      const std::vector<uint8_t> second = Around(mirrored, c.Copies[1]);
      EXPECT_NE(std::count(first.begin(), first.end(), 0), std::ptrdiff_t(first.size()));
      EXPECT_NE(first, second);
      EXPECT_NE(first, Flipped(second, true));
      EXPECT_NE(first, Flipped(second, false));
    }
  }
}

}  // namespace
