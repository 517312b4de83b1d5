/*
 * Compares the row-streaming blur with a plain convolution written here from its definition.
 * SlowBlur runs the columns and then the rows with 64-bit sums, while Blur feeds BlurRows through
 * callbacks that read and write one image. The tests vary radius, image shape, kernel folding and
 * row range, and expect equal integers, not close ones. Random images come from fixed seeds, so a
 * failure repeats with the same data.
 */
#include "core/bitmap/Core.Bitmap.Blur.Kernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

namespace {

// Straight convolution of one line with clamped indices: the definition of each pass.
template <class T>
std::vector<T> SlowBlur(const TBlurKernel& k, const std::vector<T>& in) {
  const int n = static_cast<int>(in.size());
  std::vector<T> out(n);
  for (int l = 0; l < n; ++l) {
    int64_t sum = 0;
    // The window is half open, from -Radius to Radius - 1, so it leans to the left: radius 1 reads
    // offsets -1 and 0 with weights 1 and 255, which add up to the Total of 256.
    for (int o = -k.Radius; o < k.Radius; ++o) sum += int64_t(k.Weight(o)) * in[std::clamp(l + o, 0, n - 1)];
    out[l] = static_cast<T>(sum / k.Total);
  }
  return out;
}

// The definition over an image: every column, then every row.
template <class T>
std::vector<T> SlowBlur(const TBlurKernel& k, std::vector<T> img, int w, int h) {
  for (int x = 0; x < w; ++x) {
    std::vector<T> column(h);
    for (int y = 0; y < h; ++y) column[y] = img[y * w + x];
    // Each pass drops the fraction, so the rows must run on finished columns; swapping the passes
    // could change the result.
    column = SlowBlur(k, column);
    for (int y = 0; y < h; ++y) img[y * w + x] = column[y];
  }
  for (int y = 0; y < h; ++y) {
    const auto row = SlowBlur(k, std::vector<T>(img.begin() + y * w, img.begin() + (y + 1) * w));
    std::copy(row.begin(), row.end(), img.begin() + y * w);
  }
  return img;
}

// The streamed blur, written back into the image it reads, as the mask feather runs it.
template <class T>
std::vector<T> Blur(const TBlurKernel& k, std::vector<T> img, int w, int h) {
  TRowStream<T> io;
  // Reads and writes share img, so BlurRows must take what it needs from a row before writing it;
  // otherwise blurred values would feed later sums.
  io.ReadRow = [&](int y, T* row) { std::copy_n(&img[y * w], w, row); };
  io.WriteRow = [&](int y, const T* row) { std::copy_n(row, w, &img[y * w]); };
  BlurRows<T>(k, w, h, io);
  return img;
}

template <class T>
std::vector<T> Blur(const TBlurKernel& k, const std::vector<T>& line) {
  // With a height of 1 the column pass meets the same pixel at each offset and divides v * Total
  // by Total, so just the row pass changes the line.
  return Blur(k, line, static_cast<int>(line.size()), 1);
}

}  // namespace

TEST(TBlurKernel, RadiusOneHasWeights255AndOne) {
  const TBlurKernel k(1.0f);
  EXPECT_EQ(k.Radius, 1);
  EXPECT_EQ(k.Weight(0), 255);
  EXPECT_EQ(k.Weight(-1), 1);
  EXPECT_EQ(k.Weight(1), 1);
  EXPECT_EQ(k.Total, 256);
}

TEST(TBlurKernel, RadiusTenWeights) {
  const TBlurKernel k(10.0f);
  EXPECT_EQ(k.Radius, 10);
  const int expected[] = {255, 241, 204, 154, 105, 63, 34};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(k.Weight(i), expected[i]);
    EXPECT_EQ(k.Weight(-i), expected[i]);
  }
  EXPECT_LE(k.Weight(10), 1);
}

TEST(BlurRows, RadiusOneMixesTheLeftNeighbour) {
  const TBlurKernel k(1.0f);
  const std::vector<uint8_t> in = {0, 255, 255, 0, 100};
  const auto out = Blur(k, in);
  for (int l = 0; l < 5; ++l) {
    SCOPED_TRACE(l);
    // For l = 1 this is (0 + 255 * 255) / 256 = 254, and for l = 4 it is (0 + 255 * 100) / 256 =
    // 99. At l = 0 the pixel stands in for its own left neighbour.
    EXPECT_EQ(out[l], (in[std::max(l - 1, 0)] + 255 * in[l]) / 256);
  }
}

TEST(BlurRows, ConstantLinesStayExact) {
  for (float radius : {1.0f, 3.5f, 10.0f, 50.0f}) {
    SCOPED_TRACE(radius);
    const TBlurKernel k(radius);
    EXPECT_EQ(Blur(k, std::vector<uint8_t>(37, 200)), std::vector<uint8_t>(37, 200));
    EXPECT_EQ(Blur(k, std::vector<uint16_t>(37, 32768)), std::vector<uint16_t>(37, 32768));
  }
}

TEST(BlurRows, WideKernelOverFullSixteenBitValuesDoesNotOverflow) {
  const TBlurKernel k(800.0f);
  // Guards the test itself: with a Total of 65536 or less, a sum of full values would not pass
  // 2^31 and the wide case would go untested.
  ASSERT_GT(32768 * k.Total, int64_t(1) << 31);
  EXPECT_EQ(Blur(k, std::vector<uint16_t>(50, 32768)), std::vector<uint16_t>(50, 32768));
  std::vector<uint16_t> half(50, 0);
  std::fill(half.begin() + 25, half.end(), 32768);
  EXPECT_EQ(Blur(k, half), SlowBlur(k, half));
}

TEST(BlurRows, SinglePixelLineKeepsItsValue) {
  const TBlurKernel k(5.0f);
  EXPECT_EQ(Blur(k, std::vector<uint8_t>{77}), std::vector<uint8_t>{77});
}

TEST(BlurRows, ImagesMatchTheColumnsThenRowsDefinition) {
  std::mt19937 rng(7);
  // Radius 100 over Gray16 takes the 64-bit sums.
  for (float radius : {1.0f, 2.0f, 6.3f, 20.0f, 100.0f}) {
    const TBlurKernel k(radius);
    for (auto [w, h] : {std::pair{1, 1}, {2, 5}, {17, 1}, {1, 13}, {64, 30}, {130, 45}}) {
      SCOPED_TRACE(testing::Message() << "radius " << radius << " " << w << "x" << h);
      std::vector<uint16_t> in(w * h);
      // About a third of the values fall anywhere from 0 to 32768; the others sit at one of those
      // two ends, which gives hard edges and large sums.
      for (auto& v : in) v = static_cast<uint16_t>(rng() % 3 == 0 ? rng() % 32769 : (rng() % 2) * 32768);
      EXPECT_EQ(Blur(k, in, w, h), SlowBlur(k, in, w, h));
      std::vector<uint8_t> in8(w * h);
      for (auto& v : in8) v = static_cast<uint8_t>(rng() % 3 == 0 ? rng() % 256 : 255);
      EXPECT_EQ(Blur(k, in8, w, h), SlowBlur(k, in8, w, h));
    }
  }
}

TEST(TBlurKernel, ReachBeyondTheMaskIsFoldedWithTheSameResults) {
  std::mt19937 rng(11);
  // 30 keeps 32-bit sums for Gray8; 2000 takes the 64-bit ones.
  for (float radius : {30.0f, 2000.0f}) {
    const TBlurKernel full(radius);
    for (auto [w, h] : {std::pair{9, 7}, {1, 12}, {2, 1}, {20, 20}}) {
      SCOPED_TRACE(testing::Message() << "radius " << radius << " " << w << "x" << h);
      const TBlurKernel folded(radius, std::max(w, h));
      // On a line of n pixels, offsets of n or more are clamped to an end pixel, so their weights
      // can be added to the outermost one kept. A 9x7 image thus gets radius 9 and a 2x1 image
      // radius 2, with Total unchanged.
      EXPECT_EQ(folded.Radius, std::max({w, h, 2}));
      EXPECT_EQ(folded.Total, full.Total);
      std::vector<uint16_t> in(w * h);
      for (auto& v : in) v = static_cast<uint16_t>(rng() % 32769);
      EXPECT_EQ(Blur(folded, in, w, h), SlowBlur(full, in, w, h));
      std::vector<uint8_t> in8(w * h);
      for (auto& v : in8) v = static_cast<uint8_t>(rng() % 256);
      EXPECT_EQ(Blur(folded, in8, w, h), SlowBlur(full, in8, w, h));
    }
  }
}

TEST(TBlurKernel, HugeRadiiStayWithinTheMaskAndTheSums) {
  std::mt19937 rng(5);
  for (float radius : {1e6f, 1e7f, 2.5e9f, 1e30f, std::numeric_limits<float>::max()}) {
    SCOPED_TRACE(radius);
    const TBlurKernel k(radius, 64);
    EXPECT_EQ(k.Radius, 64);
    EXPECT_GT(k.Total, 0);
    // The bound is 2 * MaxReach offsets, each with the greatest weight, 255.
    EXPECT_LE(k.Total, 255 * 2 * TBlurKernel::MaxReach);
    std::vector<uint16_t> in(64 * 64);
    for (auto& v : in) v = static_cast<uint16_t>(rng() % 32769);
    EXPECT_EQ(Blur(k, in, 64, 64), SlowBlur(k, in, 64, 64));
    EXPECT_EQ(Blur(k, std::vector<uint16_t>(64 * 64, 32768), 64, 64), std::vector<uint16_t>(64 * 64, 32768));
  }
}

// A range of rows, each read only from rows the range needs, is the same rows of the whole
// blur, however the image is cut: at its top, its bottom, through its middle, or with a
// reach beyond it.
TEST(BlurRows, ARangeOfRowsIsTheSameRowsOfTheWholeBlur) {
  std::mt19937 rng(13);
  const int w = 23, h = 40;
  std::vector<uint16_t> in(w * h);
  for (auto& v : in) v = static_cast<uint16_t>(rng() % 2 == 0 ? rng() % 32769 : 0);
  for (float radius : {1.0f, 4.0f, 30.0f}) {
    const TBlurKernel k(radius, std::max(w, h));
    const std::vector<uint16_t> whole = SlowBlur(k, in, w, h);
    // The ranges -3 to 2 and 38 to 45 run past the image, and 9 to 9 is empty, so out must keep
    // its filler of 1 there.
    for (auto [first, last] : {std::pair{0, 40}, {0, 1}, {39, 40}, {5, 17}, {17, 40}, {-3, 2}, {38, 45}, {9, 9}}) {
      SCOPED_TRACE(testing::Message() << "radius " << radius << " rows " << first << " to " << last);
      std::vector<uint16_t> out(w * h, 1);
      int lowest = h;
      TRowStream<uint16_t> io;
      io.ReadRow = [&](int y, uint16_t* row) {
        lowest = std::min(lowest, y);
        std::copy_n(&in[y * w], w, row);
      };
      io.WriteRow = [&](int y, const uint16_t* row) { std::copy_n(row, w, &out[y * w]); };
      BlurRows<uint16_t>(k, w, h, first, last, io);
      for (int y = 0; y < h; ++y) {
        const bool inRange = y >= first && y < last;
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(out[y * w + x], inRange ? whole[y * w + x] : 1) << x << "," << y;
      }
      if (std::max(first, 0) < std::min(last, h)) {
        // With a reach of 4, rows 5 to 17 must start reading at row 1: a lower start would read
        // rows the range does not need, a higher one would miss some.
        EXPECT_EQ(lowest, std::max(first - k.Radius, 0));
      }
    }
  }
}
