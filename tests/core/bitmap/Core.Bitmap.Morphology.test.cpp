/*
 * Compares the streamed grow and shrink filter with a direct scan of the disc around each pixel.
 * Filter feeds the routine rows through callbacks and collects its output in the same buffer,
 * while Brute reads one image and writes another. Both take the disc from DiscTable, which
 * therefore has a test of its own. Small drawn shapes cover the disc and the borders, random
 * images the 16-bit and 8-bit variants, and a last test very large radii.
 */
#include "core/bitmap/Core.Bitmap.Morphology.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct TImage {
  int W, H;
  std::vector<uint16_t> P;
  // Outside the image everything reads as 0. That adds nothing to a maximum, but it pulls a
  // minimum down to 0, which is why shrinking eats the border.
  uint16_t At(int x, int y) const { return (x < 0 || y < 0 || x >= W || y >= H) ? 0 : P[y * W + x]; }
};

// Runs the streamed filter in place, as the bitmap filters do: each produced row is
// written back into the image that is still being read. With 8-bit values the image's
// values must fit.
template <class T = uint16_t>
TImage Filter(TMorphologyKind kind, TImage img, int radius) {
  std::vector<T> values(img.P.begin(), img.P.end());
  TRowStream<T> io;
  // The row is copied out rather than lent, since its place in the buffer may be overwritten while
  // the filter still needs the old values.
  io.ReadRow = [&](int y, T* row) { std::copy_n(&values[y * img.W], img.W, row); };
  io.WriteRow = [&](int y, const T* row) { std::copy_n(row, img.W, &values[y * img.W]); };
  Morphology<T>(kind, img.W, img.H, radius, io);
  std::copy(values.begin(), values.end(), img.P.begin());
  return img;
}

// The result goes into a separate image, so no pixel sees another's new value. The table gives the
// half height for each column offset, stored at dx + radius.
TImage Brute(TMorphologyKind kind, const TImage& img, int radius) {
  const auto disc = DiscTable(radius);
  TImage out = img;
  for (int y = 0; y < img.H; ++y)
    for (int x = 0; x < img.W; ++x) {
      // The start value must lose to any sample: 0 for the maximum, 65535 for the minimum.
      uint16_t v = kind == TMorphologyKind::Grow ? 0 : 65535;
      for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -disc[dx + radius]; dy <= disc[dx + radius]; ++dy) {
          const uint16_t s = img.At(x + dx, y + dy);
          v = kind == TMorphologyKind::Grow ? std::max(v, s) : std::min(v, s);
        }
      out.P[y * img.W + x] = v;
    }
  return out;
}

// Any non-zero value prints as '#', so this shows which pixels are reached but not their values.
std::string Shape(const TImage& img) {
  std::string s;
  for (int y = 0; y < img.H; ++y) {
    for (int x = 0; x < img.W; ++x) s += img.At(x, y) ? '#' : '.';
    s += '\n';
  }
  return s;
}

// Takes an odd size to centre the pixel: size 7 sets index 3 * 7 + 3 = 24, with three pixels free
// on each side.
TImage SinglePixel(int size) {
  TImage img{size, size, std::vector<uint16_t>(size * size, 0)};
  img.P[(size / 2) * size + size / 2] = 255;
  return img;
}

}  // namespace

TEST(DiscTable, HalfHeights) {
  EXPECT_EQ(DiscTable(1), (std::vector<int16_t>{1, 1, 1}));
  // One entry per column offset from -2 to 2. A half height of 1 means 3 pixels and 2 means 5, so
  // the columns are 3, 5, 5, 5 and 3 pixels tall and only the corners are missing.
  EXPECT_EQ(DiscTable(2), (std::vector<int16_t>{1, 2, 2, 2, 1}));
  EXPECT_EQ(DiscTable(3), (std::vector<int16_t>{2, 3, 3, 3, 3, 3, 2}));
}

TEST(Morphology, GrowOfOnePixelIsTheDisc) {
  EXPECT_EQ(Shape(Filter(TMorphologyKind::Grow, SinglePixel(7), 1)),
            ".......\n.......\n..###..\n..###..\n..###..\n.......\n.......\n");
  EXPECT_EQ(Shape(Filter(TMorphologyKind::Grow, SinglePixel(7), 2)),
            ".......\n..###..\n.#####.\n.#####.\n.#####.\n..###..\n.......\n");
}

TEST(Morphology, ShrinkOfFullMaskClearsTheBorder) {
  TImage full{6, 5, std::vector<uint16_t>(30, 255)};
  EXPECT_EQ(Shape(Filter(TMorphologyKind::Shrink, full, 1)),
            "......\n.####.\n.####.\n.####.\n......\n");
}

TEST(Morphology, ShrinkByTheSmallerSideClearsEverything) {
  // With 4 rows and radius 4, the centre column of the disc leaves the image from any row, so a 0
  // is found for each pixel.
  TImage full{9, 4, std::vector<uint16_t>(36, 255)};
  const TImage out = Filter(TMorphologyKind::Shrink, full, 4);
  EXPECT_EQ(out.P, std::vector<uint16_t>(36, 0));
}

TEST(Morphology, GrowStopsAtTheImageBorder) {
  // The far corner is only 2 columns and 2 rows from the set pixel, so radius 5 covers the whole
  // image while most of the disc hangs outside it.
  TImage img{3, 3, std::vector<uint16_t>(9, 0)};
  img.P[0] = 32768;
  EXPECT_EQ(Shape(Filter(TMorphologyKind::Grow, img, 5)), "###\n###\n###\n");
}

TEST(Morphology, MatchesTheDirectDiscScan) {
  std::mt19937 rng(3);
  for (auto kind : {TMorphologyKind::Shrink, TMorphologyKind::Grow})
    for (int radius : {1, 2, 3, 5, 9, 17})
      for (auto [w, h] : {std::pair{1, 1}, {13, 1}, {1, 11}, {20, 17}, {40, 9}, {75, 50}}) {
        SCOPED_TRACE(testing::Message() << int(kind) << " c=" << radius << " " << w << "x" << h);
        TImage img{w, h, std::vector<uint16_t>(w * h)};
        // A third of the pixels are 0, a third 32768 and the rest lie between, so extremes and
        // equal values often meet under the disc.
        for (auto& v : img.P) v = rng() % 3 == 0 ? 0 : (rng() % 2 ? 32768 : rng() % 32768);
        const TImage expected = Brute(kind, img, radius);
        EXPECT_EQ(Filter(kind, img, radius).P, expected.P);
        // Brings the same image into the 8-bit range: full becomes 255, other values keep their
        // low byte, so 300 becomes 44. This changes img, so it has to follow the 16-bit
        // comparison, and Brute must run again.
        for (auto& v : img.P) v = v == 32768 ? 255 : v & 255;
        EXPECT_EQ(Filter<uint8_t>(kind, img, radius).P, Brute(kind, img, radius).P);
      }
}

// A disc wider than the image's width plus its height reaches every pixel from every pixel,
// so any larger radius gives the same result; such radii must neither wrap the 16-bit
// half-heights nor size the row ring after the radius.
TEST(Morphology, RadiiBeyondTheImageActAsTheWholeImage) {
  TImage img{5, 4, std::vector<uint16_t>(20, 0)};
  img.P[7] = 200;
  img.P[12] = 90;
  struct TCase {
    TMorphologyKind kind;
    uint16_t expected;
  };
  // Growing spreads the larger of the two set values, 200, everywhere. Shrinking gives 0, as each
  // disc also covers pixels outside the image.
  for (const TCase& c : {TCase{TMorphologyKind::Grow, 200}, TCase{TMorphologyKind::Shrink, 0}})
    for (int radius : {9, 40000, 100000000}) {
      SCOPED_TRACE(testing::Message() << int(c.kind) << " c=" << radius);
      EXPECT_EQ(Filter(c.kind, img, radius).P, std::vector<uint16_t>(20, c.expected));
    }
}
