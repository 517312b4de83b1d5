/*
 * Tests a brush that paints the part of a dab which a flood from the dab's centre reaches without
 * crossing border-coloured pixels. The first group calls BuildFillMask on hand-made images,
 * without an engine, and compares its marks with counts, with a fresh mask or with a queue search
 * written in the test. The second runs dabs and strokes through the engine, where the flood judges
 * the pixels as they were when the stroke began, and checks the layer, the mask and undo. The last
 * paints over a patterned layer, against recorded hashes or between two ways of calling the
 * renderer. The flood's seed gets no mark of its own: it is marked when the flood comes back to it
 * from an open neighbour.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.Coloring.h"

#include "document/Core.DocumentData.SelectionAccess.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "paintcore/Core.PaintCore.BrushOperators.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.h"
#include "tests/paintcore/Core.PaintCore.PatternStroke.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

using TColoring = TPaintCoreBrushMethodColoring;

// A w x h start image of one pixel value with some pixels set apart.
TPaintCoreBuffer Start(TZTKColorFormat format, int32_t w, int32_t h, const std::vector<uint8_t>& pixel,
                       const std::vector<std::pair<TPoint, std::vector<uint8_t>>>& others = {}) {
  // The pixel vectors must hold exactly one pixel of the format, because their own length decides
  // how much is copied. The pixels set apart are written last and so replace the common value.
  TPaintCoreBuffer start = TPaintCoreBuffer::Create(w, h, format);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) std::memcpy(start.Pixel(x, y), pixel.data(), pixel.size());
  for (const auto& [at, value] : others) std::memcpy(start.Pixel(at.X, at.Y), value.data(), value.size());
  return start;
}

// Counts the bytes equal to 255 in a mask of one byte per pixel; a partial value would not be
// counted.
int32_t Marked(const TPaintCoreBuffer& fill) {
  int32_t n = 0;
  for (int32_t y = 0; y < fill.Height(); ++y)
    for (int32_t x = 0; x < fill.Width(); ++x) n += *fill.Pixel(x, y) == 255;
  return n;
}

TEST(PaintCoreColoringFill, ExactBlackStopsAtToleranceZero) {
  const std::vector<uint8_t> black{0, 0, 0}, nearlyBlack{0, 0, 1};
  // A black column at x = 3, a nearly black pixel at (1, 2).
  std::vector<std::pair<TPoint, std::vector<uint8_t>>> others{{{1, 2}, nearlyBlack}};
  for (int32_t y = 0; y < 5; ++y) others.push_back({{3, y}, black});
  // At tolerance 0 just an exact match stops the flood. The pixel {0, 0, 1} differs by 1 and is
  // filled like the rest of columns 0 to 2, while the black column keeps columns 4 and 5 out of
  // reach.
  const TPaintCoreBuffer fill =
      TColoring::BuildFillMask(Start(TZTKColorFormat::RGB8, 6, 5, {200, 200, 200}, others), {1, 1}, 0, {0, 0, 0});
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(*fill.Pixel(x, y), x < 3 ? 255 : 0) << x << "," << y;
}

TEST(PaintCoreColoringFill, AWalledInSeedFloodsNothing) {
  const std::vector<uint8_t> black{0, 0, 0};
  const TPaintCoreBuffer start = Start(TZTKColorFormat::RGB8, 5, 5, {200, 200, 200},
                                       {{{1, 2}, black}, {{3, 2}, black}, {{2, 1}, black}, {{2, 3}, black}});
  // The seed's four neighbours are black, so no open pixel leads back to it and it stays unmarked
  // too. The diagonal pixels are open but not connected.
  EXPECT_EQ(Marked(TColoring::BuildFillMask(start, {2, 2}, 0, {0, 0, 0})), 0);
  // Seeds outside are clamped into the image: (9, 9) starts at the corner and floods the rest.
  EXPECT_EQ(Marked(TColoring::BuildFillMask(start, {9, 9}, 0, {0, 0, 0})), 25 - 5);
}

TEST(PaintCoreColoringFill, ToleranceIsASquaredDistance) {
  // A strip of three pixels with the candidate wall in the middle: the last pixel is marked just
  // when the wall lets the flood through.
  const auto reaches = [](std::vector<uint8_t> wall) {
    const TPaintCoreBuffer start = Start(TZTKColorFormat::RGB8, 3, 1, {200, 200, 200}, {{{1, 0}, wall}});
    return *TColoring::BuildFillMask(start, {0, 0}, 255, {0, 0, 0}).Pixel(2, 0) == 255;
  };
  // A pixel opens when its sum of squared differences is above the tolerance, 255. 15 x 15 = 225
  // stays closed and 16 x 16 = 256 opens; 3 x 81 = 243 stays closed and 81 + 81 + 100 = 262 opens.
  EXPECT_FALSE(reaches({0, 0, 15}));
  EXPECT_TRUE(reaches({0, 0, 16}));
  EXPECT_FALSE(reaches({9, 9, 9}));
  EXPECT_TRUE(reaches({9, 9, 10}));
}

TEST(PaintCoreColoringFill, TransparencyNeverStopsTheFlood) {
  const TPaintCoreBuffer start = Start(TZTKColorFormat::RGBA8, 3, 1, {0, 0, 0, 0});
  // Alpha counts in the distance as its difference from 255. A fully transparent black pixel is
  // 255 x 255 = 65025 away from the opaque border and opens, while an opaque one is 0 away and
  // closes.
  EXPECT_EQ(Marked(TColoring::BuildFillMask(start, {0, 0}, 255, {0, 0, 0})), 3);
  const TPaintCoreBuffer opaque = Start(TZTKColorFormat::RGBA8, 3, 1, {0, 0, 0, 255});
  EXPECT_EQ(Marked(TColoring::BuildFillMask(opaque, {0, 0}, 255, {0, 0, 0})), 0);
}

TEST(PaintCoreColoringFill, SixteenBitPixelsAreComparedIn8Bits) {
  // The wall has full alpha, 0x8000, which narrows to 255 and adds nothing to the distance. With
  // tolerance 0 the wall holds only if its narrowed colour equals the border exactly.
  const uint16_t border[4] = {0x4000, 0x4000, 0x4000, 0x8000};
  std::vector<uint8_t> wall(8);
  std::memcpy(wall.data(), border, 8);
  const TPaintCoreBuffer start =
      Start(TZTKColorFormat::RGBA16, 3, 1, std::vector<uint8_t>(8, 0x10), {{{1, 0}, wall}});
  // Built through the same table, so the border matches the wall whatever value 0x4000 narrows to.
  const TColorRGB8 grey{Channel16To8[0x4000], Channel16To8[0x4000], Channel16To8[0x4000]};
  EXPECT_EQ(*TColoring::BuildFillMask(start, {0, 0}, 0, grey).Pixel(2, 0), 0);
}

TEST(PaintCoreColoringFill, AKeptMaskMatchesAFreshOne) {
  const std::vector<uint8_t> black{0, 0, 0};
  const TPaintCoreBuffer large =
      Start(TZTKColorFormat::RGB8, 9, 7, {200, 200, 200}, {{{4, 0}, black}, {{4, 1}, black}});
  const TPaintCoreBuffer small =
      Start(TZTKColorFormat::RGB8, 5, 4, {200, 200, 200}, {{{2, 0}, black}, {{2, 2}, black}});
  const auto bytes = [](const TPaintCoreBuffer& b) { return std::vector<uint8_t>(b.Data(), b.Data() + b.Size()); };
  TPaintCoreBuffer kept;
  // The sizes go from 9 x 7 to 5 x 4 and back, so one kept buffer has to shrink and grow. Marks or
  // dimensions left over from the round before would differ from the fresh mask.
  for (const TPaintCoreBuffer* start : {&large, &small, &large}) {
    TColoring::BuildFillMask(*start, {1, 1}, 0, {0, 0, 0}, kept);
    const TPaintCoreBuffer fresh = TColoring::BuildFillMask(*start, {1, 1}, 0, {0, 0, 0});
    ASSERT_EQ(kept.Width(), fresh.Width());
    ASSERT_EQ(kept.Height(), fresh.Height());
    EXPECT_EQ(bytes(kept), bytes(fresh));
  }
  // An empty start image must empty the kept buffer as well, or the last flood would pass for the
  // current one.
  TColoring::BuildFillMask(TPaintCoreBuffer(), {1, 1}, 0, {0, 0, 0}, kept);
  EXPECT_TRUE(kept.IsEmpty());
}

TEST(PaintCoreColoringFill, ALargeFloodCompletes) {
  // 160000 open pixels, flooded from the middle. A flood that called itself for each pixel could
  // run out of stack on an image like this.
  const TPaintCoreBuffer start = Start(TZTKColorFormat::RGB16, 400, 400, std::vector<uint8_t>(6, 0x30));
  EXPECT_EQ(Marked(TColoring::BuildFillMask(start, {200, 200}, 0, {0, 0, 0})), 400 * 400);
}

// A maze of walls: the flood must reach exactly what a first-in, first-out search over the
// four neighbours reaches, through winding passages, dead ends and walled-off pockets.
TEST(PaintCoreColoringFill, AMazeFloodsWhatANeighbourSearchReaches) {
  constexpr int32_t w = 37, h = 29;
  TPaintCoreBuffer start = TPaintCoreBuffer::Create(w, h, TZTKColorFormat::RGBA8);
  // A fixed starting value, and unsigned arithmetic that wraps at 32 bits, give the same maze on
  // every run.
  uint32_t random = 12345;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      random = random * 1103515245u + 12345u;
      // The upper half of the number is used, and about 38 in 100 pixels become walls.
      const bool wall = (random >> 16) % 100 < 38;
      // An open pixel has a first channel of at least 90 and cannot be taken for black; a wall is
      // black with alpha 255, the one combination that stops the flood at tolerance 0.
      const uint8_t pixel[4] = {uint8_t(wall ? 0 : 90 + x), uint8_t(wall ? 0 : 40), uint8_t(wall ? 0 : 7 * y),
                                uint8_t(wall ? 255 : 255 - y)};
      std::memcpy(start.Pixel(x, y), pixel, 4);
    }
  const auto search = [&](TPoint seed) {
    std::vector<uint8_t> marked(std::size_t(w) * h, 0);
    std::vector<TPoint> queue{seed};
    // The queue grows while it is walked, so it is read by index: push_back may move its storage,
    // which would invalidate iterators.
    for (std::size_t i = 0; i < queue.size(); ++i)
      for (const TPoint n : {TPoint{queue[i].X + 1, queue[i].Y}, TPoint{queue[i].X - 1, queue[i].Y},
                             TPoint{queue[i].X, queue[i].Y + 1}, TPoint{queue[i].X, queue[i].Y - 1}}) {
        if (n.X < 0 || n.Y < 0 || n.X >= w || n.Y >= h || marked[std::size_t(n.Y) * w + n.X] != 0) continue;
        const uint8_t* p = start.Pixel(n.X, n.Y);
        // Only neighbours are judged, not the seed. A seed that lies on a wall still spreads to
        // its open neighbours, but stays unmarked itself.
        if (p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 255) continue;
        marked[std::size_t(n.Y) * w + n.X] = 255;
        queue.push_back(n);
      }
    return marked;
  };
  int32_t floods = 0;
  // Steps of 4 and 3 over 29 rows and 37 columns give 8 x 13 = 104 seeds, on walls as well as on
  // open pixels.
  for (int32_t y = 0; y < h; y += 4)
    for (int32_t x = 0; x < w; x += 3) {
      const TPaintCoreBuffer fill = TColoring::BuildFillMask(start, {x, y}, 0, {0, 0, 0});
      const std::vector<uint8_t> expected = search({x, y});
      std::vector<uint8_t> got(std::size_t(w) * h);
      // Copied row by row through Pixel, so the comparison does not depend on how the buffer
      // spaces its rows.
      for (int32_t j = 0; j < h; ++j) std::memcpy(&got[std::size_t(j) * w], fill.Pixel(0, j), std::size_t(w));
      EXPECT_EQ(got, expected) << x << "," << y;
      floods += Marked(fill) > 20;
    }
  // The maze is not trivial: some seeds reach far, others are walled in.
  EXPECT_GT(floods, 0);
}

// The flood as a first-in, first-out search over the four neighbours from the seed, each
// stroke-start pixel judged by its 8-bit colour: the fill masks must match it byte for byte
// for every format, size, seed, tolerance and border colour.
TEST(PaintCoreColoringFill, FloodsWhatAFirstInFirstOutSearchReaches) {
  using enum TZTKColorFormat;
  struct TSize {
    int32_t W, H;
  };
  // The 1 x 1 image is the smallest case: the seed has no neighbour, so the expected mask stays 0.
  const TSize sizes[] = {{1, 1}, {2, 1}, {7, 3}, {64, 64}, {131, 70}};
  const TColorRGB8 borders[] = {{0, 0, 0}, {127, 127, 127}, {40, 30, 20}};
  // The largest tolerances also check that a tolerance above every sum of squares closes all.
  const uint32_t tolerances[] = {0, 255, 3000, 200000, 0xFFFFFFFFu};
  for (const TZTKColorFormat format : {RGB8, RGBA8, RGB16, RGBA16, Gray8})
    for (const TSize size : sizes) {
      // Varied colours, lines of each border colour, exact and near, and partly transparent
      // patches.
      TPaintCoreBuffer start = TPaintCoreBuffer::Create(size.W, size.H, format);
      for (int32_t y = 0; y < size.H; ++y)
        for (int32_t x = 0; x < size.W; ++x) {
          const int32_t line = (x % 11 == 4) + 2 * (y % 9 == 5) + 3 * ((x + 2 * y) % 17 == 0);
          // Runs from 0 to 11 and moves a line's colour off its border colour by that much, so
          // some line pixels match exactly and others just nearly.
          const uint8_t near = uint8_t((x * 3 + y) % 12);
          uint8_t b = uint8_t(60 + (x * 7 + y * 3) % 190), g = uint8_t(50 + (x * 5 + y * 11) % 200),
                  r = uint8_t(40 + (x * 13 + y) % 210), a = (x / 5 + y / 4) % 4 == 0 ? uint8_t(x * 9) : 255;
          // Value 1 gives a grey from 0 to 11 near black, 2 one from 120 to 131 around the grey
          // border, and the rest the third border colour with its blue raised by near. At
          // tolerance 255 an opaque grey of 9 closes the black border (243) and one of 10 opens it
          // (300).
          if (line == 1) b = g = r = near;
          else if (line == 2) b = g = r = uint8_t(120 + near);
          else if (line >= 3) b = 20 + near, g = 30, r = 40;
          const uint8_t bgra[4] = {b, g, r, a};
          uint8_t* p = start.Pixel(x, y);
          // The loop follows the bytes of the format: RGB8 stops before alpha and Gray8 takes the
          // first value alone. In the 16-bit formats two bytes share a channel, hence c / 2, with
          // the low byte first.
          for (int32_t c = 0; c < start.Bpp(); ++c) {
            if (format == RGB16 || format == RGBA16) {
              // 16-bit channels near the value, so that the narrowing table decides.
              const auto v = uint16_t(std::min(Channel8To16[bgra[c / 2]] + (x + y) % 60, 0x8000));
              p[c] = c % 2 == 0 ? uint8_t(v & 0xFF) : uint8_t(v >> 8);
            } else {
              p[c] = bgra[c];
            }
          }
        }
      const auto colour = [&](int32_t x, int32_t y) -> std::array<int32_t, 4> {
        const uint8_t* p = start.Pixel(x, y);
        const auto narrow = [p](int32_t c) {
          uint16_t v;
          std::memcpy(&v, p + 2 * c, 2);
          return int32_t(Channel16To8[v]);
        };
        switch (format) {
          case RGB8:
            return {p[0], p[1], p[2], 255};
          case RGBA8:
            return {p[0], p[1], p[2], p[3]};
          case RGB16:
            return {narrow(0), narrow(1), narrow(2), 255};
          case RGBA16:
            return {narrow(0), narrow(1), narrow(2), narrow(3)};
          default:
            // Gray8 is judged as black whatever its bytes hold. The black border then closes the
            // whole image, while the grey one, 3 x 127 x 127 = 48387 away, leaves it open up to a
            // tolerance of 3000.
            return {0, 0, 0, 0};
        }
      };
      for (const TColorRGB8 border : borders)
        for (const uint32_t tolerance : tolerances) {
          const auto opens = [&](int32_t x, int32_t y) {
            const auto [b, g, r, a] = colour(x, y);
            // Three colour channels give at most 3 x 65025 = 195075, and alpha raises that to
            // 260100. Tolerance 200000 therefore closes everything in the formats without alpha,
            // but not every pixel in those with it.
            uint32_t d = uint32_t((r - border.R) * (r - border.R) + (g - border.G) * (g - border.G) +
                                  (b - border.B) * (b - border.B));
            if (format == RGBA8 || format == RGBA16) d += uint32_t((a - 255) * (a - 255));
            return d > tolerance;
          };
          // The negative seed and the one beyond the width check the clamping, which the search
          // repeats for itself below.
          const std::vector<TPoint> seeds = {{size.W / 2, size.H / 2}, {0, 0}, {size.W - 1, size.H - 1},
                                             {-5, size.H / 3}, {size.W + 9, 1}, {size.W / 3, size.H / 4}};
          for (const TPoint seed : seeds) {
            const TPoint s{std::clamp(seed.X, 0, size.W - 1), std::clamp(seed.Y, 0, size.H - 1)};
            std::vector<uint8_t> expected(std::size_t(size.W) * size.H, 0);
            std::vector<TPoint> queue{s};
            for (std::size_t i = 0; i < queue.size(); ++i)
              for (const TPoint n : {TPoint{queue[i].X + 1, queue[i].Y}, TPoint{queue[i].X - 1, queue[i].Y},
                                     TPoint{queue[i].X, queue[i].Y + 1}, TPoint{queue[i].X, queue[i].Y - 1}}) {
                if (n.X < 0 || n.Y < 0 || n.X >= size.W || n.Y >= size.H) continue;
                uint8_t& mark = expected[std::size_t(n.Y) * size.W + n.X];
                // A pixel is marked when it is queued, not when it is taken out, so no pixel
                // enters the queue twice.
                if (mark != 0 || !opens(n.X, n.Y)) continue;
                mark = 255;
                queue.push_back(n);
              }
            const TPaintCoreBuffer fill = TColoring::BuildFillMask(start, seed, tolerance, border);
            // The rows below are copied at one byte per pixel, so nothing after this holds for
            // another mask format.
            ASSERT_EQ(fill.Format(), Gray8);
            std::vector<uint8_t> got(std::size_t(size.W) * size.H);
            for (int32_t y = 0; y < size.H; ++y)
              std::memcpy(&got[std::size_t(y) * size.W], fill.Pixel(0, y), std::size_t(size.W));
            EXPECT_EQ(got, expected) << "format " << int(format) << ", " << size.W << " x " << size.H << ", seed "
                                     << seed.X << "," << seed.Y << ", tolerance " << tolerance << ", border "
                                     << int(border.R);
          }
        }
    }
}

class PaintCoreColoringTest : public TPaintCoreStrokeTest {
protected:
  // The strictest flood: tolerance 0 with a black border, so just exact black stops it. The paint
  // is mid grey, which differs from the white layers, from black lines and from the background
  // used below.
  TPaintCorePaintSettings Colorize(uint8_t opacity = 100) {
    TPaintCorePaintSettings settings = FlatBrush(TColoring::MethodID, 0, opacity);
    settings.ForegroundColor = {127, 127, 127};
    settings.BrushSettings.Coloring_Tolerance = 0;
    settings.BrushSettings.Coloring_BorderColor = TPaintCoreColoringBorderColor::Black;
    return settings;
  }
};

TEST_F(PaintCoreColoringTest, ThePaintStopsAtTheLine) {
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {255, 255, 255});
  // The rectangle's right side is exclusive, so this is the single column 18.
  Fill(layer->Pixel(), {18, 0, 19, 32}, 0);
  ASSERT_TRUE(Dabs(Colorize(), {{16, 16}}));
  EXPECT_TRUE(Errors.isEmpty());
  EXPECT_EQ(Pixel(layer, 16, 16), (std::vector<uint8_t>{127, 127, 127}));
  EXPECT_EQ(Pixel(layer, 17, 16), (std::vector<uint8_t>{127, 127, 127}));
  EXPECT_EQ(Pixel(layer, 18, 16), (std::vector<uint8_t>{0, 0, 0}));
  // Column 19 is white like the painted side but lies behind the line, so the flood must not get
  // there.
  EXPECT_EQ(Pixel(layer, 19, 16), (std::vector<uint8_t>{255, 255, 255}));
}

TEST_F(PaintCoreColoringTest, EarlierPaintOfTheStrokeIsNoBorder) {
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {255, 255, 255});
  TPaintCorePaintSettings settings = Colorize();
  // The border colour is now the same grey as the paint, so the line laid by the first mask would
  // stop a flood that looked at the current layer.
  settings.BrushSettings.Coloring_BorderColor = TPaintCoreColoringBorderColor::Gray;
  ASSERT_TRUE(Engine->StartPainting(settings, At(16, 16)));
  Engine->PaintData().UpdateForPainting();
  // First a grey line through the dab, then the whole dab.
  TPaintCoreBuffer line = TPaintCoreBuffer::Create(9, 9, TZTKColorFormat::Gray16);
  line.Fill(0);
  // The two bytes are 0x8000, full coverage, low byte first. Mask column 6 of 9 lies on layer
  // column 16 - 4 + 6 = 18.
  for (int32_t y = 0; y < 9; ++y) std::memcpy(line.Pixel(6, y), "\x00\x80", 2);
  Engine->Renderer().RenderMask(1, line, TPaintCorePaintPoint{16, 16});
  EXPECT_EQ(Pixel(layer, 18, 16), (std::vector<uint8_t>{127, 127, 127}));
  TPaintCoreBuffer full = TPaintCoreBuffer::Create(9, 9, TZTKColorFormat::Gray16);
  for (int32_t y = 0; y < 9; ++y)
    for (int32_t x = 0; x < 9; ++x) std::memcpy(full.Pixel(x, y), "\x00\x80", 2);
  Engine->Renderer().RenderMask(1, full, TPaintCorePaintPoint{16, 16});
  ASSERT_TRUE(Engine->StopPainting(At(16, 16)));
  // All nine columns, 12 to 20, must be grey, including 19 and 20 on the far side of the line.
  for (int32_t x = 12; x <= 20; ++x) EXPECT_EQ(Pixel(layer, x, 16), (std::vector<uint8_t>{127, 127, 127})) << x;
}

// Only the flooded part of a dab is painted, but the mask must still come out as a walk over
// the whole dab leaves it for the depth pass: hardened (Flat) and cleared outside the selection.
TEST_F(PaintCoreColoringTest, TheMaskIsLeftAsAWalkOverTheWholeDabLeavesIt) {
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {255, 255, 255}, 40);
  // A black box around the dab's centre keeps the flood to columns and rows 13..19.
  for (const TRect line : {TRect{12, 12, 21, 13}, TRect{12, 20, 21, 21}, TRect{12, 12, 13, 21}, TRect{20, 12, 21, 21}})
    Fill(layer->Pixel(), line, 0);
  // The selection ends at column 17 and so cuts the box in two: columns 13 to 17 can be painted,
  // while 18 and 19 are flooded but not selected.
  Doc->Selection().CreateMask(TRect{0, 0, 18, 40}, 32768);
  ASSERT_TRUE(Engine->StartPainting(Colorize(), At(16, 16)));
  Engine->PaintData().UpdateForPainting();
  TPaintCoreBuffer mask = TPaintCoreBuffer::Create(33, 33, TZTKColorFormat::Gray16);
  // One pixel in three is zero and the others lie between 1 and 30000, below full coverage, so
  // hardening shows on every pixel that is not zero.
  const auto original = [](int32_t x, int32_t y) {
    return uint16_t((x * 37 + y * 11) % 3 == 0 ? 0 : 1 + (x * 97 + y * 31) % 30000);
  };
  for (int32_t y = 0; y < 33; ++y)
    for (int32_t x = 0; x < 33; ++x) {
      const uint16_t v = original(x, y);
      std::memcpy(mask.Pixel(x, y), &v, 2);
    }
  Engine->Renderer().RenderMask(1, mask, TPaintCorePaintPoint{16, 16});
  ASSERT_TRUE(Engine->StopPainting(At(16, 16)));
  EXPECT_TRUE(Errors.isEmpty());
  // The dab's mask pixel (x, y) lies on layer pixel (x, y).
  for (int32_t y = 0; y < 33; ++y)
    for (int32_t x = 0; x < 33; ++x) {
      uint16_t v;
      std::memcpy(&v, mask.Pixel(x, y), 2);
      const bool selected = x < 18;
      // Neither the flood nor the box appears in this condition: a covered, selected pixel is
      // hardened even where no paint goes.
      EXPECT_EQ(v, selected && original(x, y) != 0 ? 0x8000 : 0) << x << "," << y;
      const bool inBox = x >= 13 && x <= 19 && y >= 13 && y <= 19;
      const bool line = !inBox && x >= 12 && x <= 20 && y >= 12 && y <= 20;
      // Paint needs the box, the selection and coverage together. A pixel of the box that lacks
      // one of them stays white, the line stays black, and everything outside is white.
      const uint8_t expected = inBox && selected && original(x, y) != 0 ? 127 : line ? 0 : 255;
      EXPECT_EQ(Pixel(layer, x, y), std::vector<uint8_t>(3, expected)) << x << "," << y;
    }
}

TEST_F(PaintCoreColoringTest, NoOpacityNoPaint) {
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGBA8, {255, 255, 255, 255});
  const auto before = ReadAll(layer->Pixel());
  TPaintCorePaintInput point = At(16, 16, 0.0);
  point.Spacing = TPaintCorePaintSpacing::Ignore;
  ASSERT_TRUE(Stroke(Colorize(), {point, point}));
  // Compared byte for byte with the layer before the stroke, so even a rounding change would show.
  EXPECT_EQ(ReadAll(layer->Pixel()), before);
}

TEST_F(PaintCoreColoringTest, HalfOpacityMixesWithTheStartPixels) {
  // The 16-bit channels are 0, 0x4000 and 0.
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB16, std::vector<uint8_t>{0, 0, 0, 0x40, 0, 0});
  TPaintCorePaintSettings settings = Colorize(50);
  settings.ForegroundColor = {255, 255, 255};
  settings.BrushSettings.Coloring_BorderColor = TPaintCoreColoringBorderColor::Gray;
  // Two dabs on one spot: each mixes with the pixel from the start of the stroke. If the second
  // mixed with the first one's result, the first channel would rise to 0x6000 instead of staying
  // at 0x4000.
  ASSERT_TRUE(Dabs(settings, {{16, 16}, {16, 16}}));
  uint16_t c[3];
  std::memcpy(c, Pixel(layer, 16, 16).data(), 6);
  // h = Round(50 x 327.68) = 16384 and w = the full mask: the mixed colour itself, however
  // many dabs.
  EXPECT_EQ(c[0], 0x4000);
  // Halfway between 0x4000 and full, 0x8000.
  EXPECT_EQ(c[1], 0x6000);
}

TEST_F(PaintCoreColoringTest, TheBackgroundColourCanBeTheBorder) {
  TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {255, 255, 255});
  // Writes the value 40 into column 18, the same as the background colour. At tolerance 0 the line
  // holds only if that colour is used as the border.
  Fill(layer->Pixel(), {18, 0, 19, 32}, 40);
  TPaintCorePaintSettings settings = Colorize();
  settings.BackgroundColor = {40, 40, 40};
  settings.BrushSettings.Coloring_BorderColor = TPaintCoreColoringBorderColor::Background;
  ASSERT_TRUE(Dabs(settings, {{16, 16}}));
  EXPECT_EQ(Pixel(layer, 19, 16), (std::vector<uint8_t>{255, 255, 255}));
  EXPECT_EQ(Pixel(layer, 17, 16), (std::vector<uint8_t>{127, 127, 127}));
}

TEST_F(PaintCoreColoringTest, StrokesUndoBitExactly) {
  for (TPaintCoreCategory category = 0; category < 4; ++category) {
    TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGBA8, {255, 255, 255, 255});
    Fill(layer->Pixel(), {15, 0, 16, 32}, 0);
    // Taken after the column is drawn, so undo has to bring back the column as well as the white
    // around it.
    const auto before = ReadAll(layer->Pixel());
    TPaintCorePaintSettings settings = Brush(TColoring::MethodID, category, 13);
    settings.ForegroundColor = {10, 200, 60};
    settings.PaperData = Paper(180);
    settings.BrushSettings.Grain_Grain = 50;
    // The stroke runs from column 4 to column 28 and so crosses the drawn column at 15.
    ASSERT_TRUE(Stroke(settings, {At(4, 8), At(28, 24)}));
    const auto after = ReadAll(layer->Pixel());
    EXPECT_NE(after, before);
    ExpectUndoRedo(layer, before, after);
  }
}

TEST_F(PaintCoreColoringTest, OtherFormatsAreRefused) {
  FilledLayer(TZTKColorFormat::Gray8, {7});
  Dabs(Colorize(), {{16, 16}});
  // The full list is compared, so exactly one message is expected; the result of Dabs itself is
  // not looked at.
  EXPECT_EQ(Errors, QStringList{QStringLiteral("Unsupported MildBlend: 1")});
}

TEST_F(PaintCoreColoringTest, FeaturesAndSettings) {
  TColoring method(*Engine);
  using enum TPaintCoreFeature;
  TPaintCoreFeatures plain;
  plain.Include(Grain);
  // The given set holds Grain alone. A plain category drops it, while Coloring, StrokeAttribute
  // and, for category 3, GrainExpression appear though nobody passed them in.
  EXPECT_FALSE(method.GetFeatures(plain, 1).Contains(Grain));
  EXPECT_TRUE(method.GetFeatures(plain, 1).Contains(Coloring));
  EXPECT_TRUE(method.GetFeatures({}, 3).Contains(GrainExpression));
  EXPECT_TRUE(method.GetFeatures({}, 0).Contains(StrokeAttribute));
  EXPECT_EQ(method.Categories().size(), 4u);
  EXPECT_EQ(method.BorderColorOf(TPaintCoreColoringBorderColor::Gray), (TColorRGB8{127, 127, 127}));
  // 9 is not one of the border colours used here; an unknown value falls back to black.
  EXPECT_EQ(method.BorderColorOf(static_cast<TPaintCoreColoringBorderColor>(9)), (TColorRGB8{0, 0, 0}));
}

// Whole strokes over a busy layer with line art, pinned by hash: every category and format,
// dabs on one thread and in bands, each border colour and several tolerances.
TEST_F(TPaintCorePatternStrokeTest, ColoringKeepsItsExactPixels) {
  struct TCase {
    TPaintCoreCategory Category;
    TZTKColorFormat Format;
    uint16_t Size;
    uint8_t Tolerance;
    TPaintCoreColoringBorderColor Border;
    uint64_t Hash;
  };
  using enum TZTKColorFormat;
  using enum TPaintCoreColoringBorderColor;
  const TCase cases[] = {
      {0, RGB8, 20, 50, Black, 0x6d07a377867ce643},
      {1, RGBA8, 30, 50, Black, 0xb8126860f11756da},
      {2, RGB16, 40, 0, Black, 0x8786ff113a448e15},
      {3, RGBA16, 20, 100, Black, 0xafb391ff4b94fece},
      {0, RGBA8, 90, 50, Black, 0x30a99fe600c318ca},
      {1, RGB8, 90, 10, Gray, 0x18426790d6c42bd1},
      {2, RGBA16, 90, 50, Background, 0xf854268c6be780ce},
      {3, RGB16, 90, 100, Black, 0x5969f65f88c04537},
      {1, RGBA8, 120, 0, Black, 0xf0b7fcaee33f72db},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "category " << int(c.Category) << ", format " << int(c.Format) << ", size "
                                    << c.Size);
    TPixelLayer* layer = PatternLayer(c.Format);
    TPaintCorePaintSettings settings = Brush(TColoring::MethodID, c.Category, c.Size);
    settings.ForegroundColor = {200, 40, 90};
    // Matters to the one case that takes the background as its border; the others stop at black or
    // grey.
    settings.BackgroundColor = {40, 30, 20};
    settings.BrushSettings.Opacity_Opacity = 80;
    settings.BrushSettings.Coloring_Tolerance = c.Tolerance;
    settings.BrushSettings.Coloring_BorderColor = c.Border;
    settings.PaperData = Paper(150);
    const uint64_t hash = PatternStrokeHash(layer, settings);
    // The expected hashes are recorded results, so a deliberate change of the painted pixels needs
    // new ones; a failure prints the value to compare.
    EXPECT_EQ(hash, c.Hash) << std::hex << "0x" << hash;
  }
}

// A selection over most of the pattern layer whose values vary from pixel to pixel, zero
// in places.
void VariedSelection(TDocumentData& document) {
  // Creates the mask first; the values it gets here are all overwritten by the write at the end,
  // which covers the mask's whole width and height.
  document.Selection().CreateMask(TRect{12, 8, 150, 140}, 0x8000);
  TZTKTileManager& tiles = *document.Selection().Mask().TileManager();
  // The mask may hold one or two bytes per pixel, so the data is built to match and the row length
  // below follows the same flag.
  const bool wide = document.Selection().Mask().ColorFormat() == TZTKColorFormat::Gray16;
  std::vector<uint8_t> data;
  for (int32_t y = 0; y < tiles.Height(); ++y)
    for (int32_t x = 0; x < tiles.Width(); ++x) {
      // About one pixel in seven is zero; the rest run from 1 to 32768, so full selection can
      // occur.
      const uint32_t v = (x * 37 + y * 11) % 7 == 0 ? 0 : 1 + (x * 97 + y * 31) % 32768;
      if (wide) {
        data.push_back(uint8_t(v & 0xFF));
        data.push_back(uint8_t(v >> 8));
      } else {
        // The table is read with values up to 32768 inclusive, the full value of the 16-bit scale.
        data.push_back(Channel16To8[v]);
      }
    }
  tiles.WriteTileData(0, 0, tiles.Width() - 1, tiles.Height() - 1, data.data(), tiles.Width() * (wide ? 2 : 1));
}

enum class TSelectionKind : uint8_t { Unselected, Uniform, Varied };

// Unselected matches neither line, so the document keeps the state it came with. Uniform selects
// columns 0 to 89 at 20000 of 32768, about 61%, which weakens the paint without varying it.
void Select(TDocumentData& document, TSelectionKind kind) {
  if (kind == TSelectionKind::Uniform) document.Selection().CreateMask(TRect{0, 0, 90, 160}, 20000);
  if (kind == TSelectionKind::Varied) VariedSelection(document);
}

class PaintCoreColoringPatternTest : public TPaintCorePatternStrokeTest {
protected:
  // The pattern layer of the format under the selection.
  TPixelLayer* ColoringLayer(TZTKColorFormat format, TSelectionKind selection) {
    TPixelLayer* layer = PatternLayer(format);
    Select(*Doc, selection);
    return layer;
  }
  // A grainy colouring brush that stops at black.
  TPaintCorePaintSettings ColoringBrush(TPaintCoreCategory category, uint16_t size, uint8_t tolerance,
                                        uint8_t opacity) {
    TPaintCorePaintSettings settings = Brush(TColoring::MethodID, category, size);
    settings.ForegroundColor = {200, 40, 90};
    settings.BrushSettings.Opacity_Opacity = opacity;
    settings.BrushSettings.Coloring_Tolerance = tolerance;
    settings.BrushSettings.Coloring_BorderColor = TPaintCoreColoringBorderColor::Black;
    settings.PaperData = Paper(150);
    // Set for every category; the plain ones drop the Grain feature, so it shapes just categories
    // 2 and 3.
    settings.BrushSettings.Grain_Grain = 60;
    return settings;
  }
};

// Whole strokes pinned by hash, as above, with partial opacities and selections.
TEST_F(PaintCoreColoringPatternTest, KeepsItsExactPixelsUnderSelectionsAndOpacities) {
  struct TCase {
    TPaintCoreCategory Category;
    TZTKColorFormat Format;
    uint16_t Size;
    uint8_t Tolerance;
    uint8_t Opacity;
    TSelectionKind Selection;
    uint64_t Hash;
  };
  using enum TZTKColorFormat;
  using enum TSelectionKind;
  // The cases reach the ends of the ranges: tolerance 0 and 255, opacity 1 and 100, and dabs from
  // 30 to 150 wide.
  const TCase cases[] = {
      {0, RGB8, 30, 50, 100, Uniform, 0x1b65ae109463e6ce},
      {1, RGBA8, 90, 0, 35, Varied, 0x50616d5cc8fc27f8},
      {2, RGB16, 70, 100, 80, Varied, 0x3bee4456afa3cfd4},
      {3, RGBA16, 120, 50, 60, Uniform, 0x59a0def1814b2cd2},
      {0, RGBA8, 150, 10, 100, Varied, 0x55c1fef427ab99c5},
      {1, RGB8, 40, 255, 1, Unselected, 0x8075161d8fed6811},
      {3, RGBA8, 90, 50, 100, Unselected, 0x9affe85a4f10c0b7},
      {0, RGBA16, 60, 0, 50, Varied, 0x8d88576256fc14e4},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "category " << int(c.Category) << ", format " << int(c.Format) << ", size "
                                    << c.Size << ", selection " << int(c.Selection));
    TPixelLayer* layer = ColoringLayer(c.Format, c.Selection);
    const uint64_t hash = PatternStrokeHash(layer, ColoringBrush(c.Category, c.Size, c.Tolerance, c.Opacity));
    EXPECT_EQ(hash, c.Hash) << std::hex << "0x" << hash;
  }
}

// The renderer leaves the method to read the pixels it paints; painting the same dabs with
// the whole dab read and written back, as other methods have it, must give the same layer,
// the same masks and the same undo, over formats, sizes (dabs of several tiles, dabs partly
// off the layer), tolerances, opacities and selections.
TEST_F(PaintCoreColoringPatternTest, PaintsOnDemandAsOnTheWholeDab) {
  struct TCase {
    TPaintCoreCategory Category;
    TZTKColorFormat Format;
    int32_t Size;
    uint8_t Tolerance;
    uint8_t Opacity;
    TSelectionKind Selection;
  };
  using enum TZTKColorFormat;
  using enum TSelectionKind;
  const TCase cases[] = {
      {0, RGB8, 9, 0, 100, Unselected},  {1, RGBA8, 33, 50, 70, Varied},     {2, RGB16, 70, 100, 100, Uniform},
      {3, RGBA16, 101, 255, 40, Varied}, {0, RGBA8, 150, 50, 100, Varied},   {1, RGB8, 150, 0, 0, Unselected},
      {0, RGBA16, 64, 10, 100, Uniform}, {2, RGBA8, 20, 50, 55, Unselected},
  };
  // Shared by all cases. (84, 83) overlaps the first dab, so it paints over pixels that the stroke
  // has already changed. At (-20, 150) a 9 wide dab lies wholly off the layer, while a 150 wide
  // one, reaching 75 to each side, still covers part of it.
  const TPaintCorePaintPoint points[] = {{80, 80}, {3, 5}, {150, 40}, {84, 83}, {-20, 150}, {159, 159}, {60, 120}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "category " << int(c.Category) << ", format " << int(c.Format) << ", size "
                                    << c.Size << ", selection " << int(c.Selection));
    struct TResult {
      std::vector<uint8_t> Layer;
      std::vector<std::vector<uint8_t>> Masks;
    };
    // Runs the same dabs once in either way, on a freshly built layer and selection, and returns
    // what was painted together with the masks left behind.
    const auto paint = [&](bool wholeDab) {
      TPixelLayer* layer = ColoringLayer(c.Format, c.Selection);
      const TPaintCorePaintSettings settings = ColoringBrush(c.Category, uint16_t(c.Size), c.Tolerance, c.Opacity);
      const std::vector<uint8_t> before = ReadAll(layer->Pixel());
      TResult result;
      EXPECT_TRUE(Engine->StartPainting(settings, At(80, 80)));
      Engine->PaintData().UpdateForPainting();
      const TPaintCoreRendererPaintProc& proc = Engine->BrushOperators().GetMethod(TColoring::MethodID)->Paint();
      for (const TPaintCorePaintPoint& point : points) {
        // A new mask for each point, because rendering changes the buffer and the next dab would
        // start from hardened or cleared values.
        TPaintCoreBuffer mask = TPaintCoreBuffer::Create(c.Size, c.Size, Gray16);
        for (int32_t y = 0; y < c.Size; ++y)
          for (int32_t x = 0; x < c.Size; ++x) {
            // The values depend on the point, so no two columns of points share a mask by
            // accident. The sum stays positive even at XPos -20: the smallest case that gets
            // there, x = 0 and y = 1, gives 1 + 69 = 70. The largest value is 1 + 32767 = 0x8000.
            const auto v = uint16_t((x * 5 + y * 3) % 13 == 0 ? 0 : 1 + (x * 211 + y * 89 + point.XPos) % 0x8000);
            std::memcpy(mask.Pixel(x, y), &v, 2);
          }
        // Passing the method's own paint procedure in takes the path where the renderer reads and
        // writes back the whole dab; without it the renderer leaves the reading to the method.
        if (wholeDab) Engine->Renderer().RenderMask(1, mask, point, proc, {});
        else Engine->Renderer().RenderMask(1, mask, point);
        // Copied after rendering, so this is the mask as the method left it, not as it was filled
        // in.
        result.Masks.emplace_back(mask.Data(), mask.Data() + mask.Size());
      }
      EXPECT_TRUE(Engine->StopPainting(At(60, 120)));
      EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
      result.Layer = ReadAll(layer->Pixel());
      // One case has opacity 0 and paints nothing, so a change is demanded of the others alone. It
      // keeps an empty stroke from passing as agreement.
      if (c.Opacity != 0) {
        EXPECT_NE(result.Layer, before);
      }
      // Undo is checked inside both runs, as each has its own layer and its own state from before
      // the stroke.
      ExpectUndoRedo(layer, before, result.Layer);
      return result;
    };
    const TResult whole = paint(true), onDemand = paint(false);
    // Compared with == so that a failure reports the case from the trace and not thousands of
    // bytes.
    EXPECT_TRUE(onDemand.Layer == whole.Layer);
    EXPECT_TRUE(onDemand.Masks == whole.Masks);
  }
}

}  // namespace
