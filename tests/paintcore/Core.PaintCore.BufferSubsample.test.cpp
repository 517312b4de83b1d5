#include "paintcore/Core.PaintCore.BufferSubsample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The shift of one pixel by its weights: out = (m w00 + left w10 + up w01 + upLeft w11) >> 15,
// neighbours off the mask counting 0.
uint16_t ShiftedPixel(const std::vector<uint16_t>& mask, int32_t width, int32_t x, int32_t y,
                      const TPaintCoreShiftWeights& w) {
  const auto at = [&](int32_t px, int32_t py) -> uint64_t {
    return px < 0 || py < 0 ? 0 : mask[std::size_t(py) * std::size_t(width) + std::size_t(px)];
  };
  return static_cast<uint16_t>(
      (at(x, y) * w.W00 + at(x - 1, y) * w.W10 + at(x, y - 1) * w.W01 + at(x - 1, y - 1) * w.W11) >> 15);
}

// The shift of whole runs of rows and of single rows, which CPUs with vectors take in paired
// 16-bit multiplies, gives each pixel's own shift: widths around the 16 and 32 pixels of a
// vector step and with short ends, narrow masks whose rows make runs of several steps, masks
// so narrow that a vector step holds several rows' first pixels, runs of one step and just
// over, or the first row's end, the extreme values (0, 32768 and 65535) under every corner's
// weight, tiny and near-whole fractions, and a whole pixel's weight of 32768, which takes the
// plain way; runs from the first row, the second and the middle, to the last row or two rows
// on.
TEST(BufferSubsampleRuns, PairedMultipliesGiveTheRowByRowShift) {
  struct TCase {
    int32_t Width, Height;
    float Fx, Fy;
  };
  const TCase cases[] = {{31, 5, 0.5f, 0.5f},      {32, 4, 0.3f, 0.9f},      {33, 6, 0.999f, 0.001f},
                         {100, 100, 0.41f, 0.37f}, {129, 3, 0.0f, 0.75f},    {64, 9, 0.75f, 0.0f},
                         {47, 8, 0.00003f, 0.5f},  {96, 7, 0.99997f, 0.99997f}, {40, 5, 1.0f, 0.0f},
                         {40, 5, 0.0f, 1.0f},      {1, 40, 0.5f, 0.5f},      {2, 33, 0.9f, 0.9f},
                         {5, 7, 0.3f, 0.6f},       {7, 7, 0.8f, 0.2f},       {22, 22, 0.37f, 0.61f},
                         {16, 4, 0.6f, 0.3f},      {17, 5, 0.2f, 0.7f},      {18, 3, 0.5f, 0.0f},
                         {5, 20, 0.45f, 0.55f},    {13, 9, 0.7f, 0.35f},     {16, 12, 0.1f, 0.9f},
                         {8, 3, 0.4f, 0.4f},       {17, 2, 0.6f, 0.2f},      {6, 6, 0.25f, 0.75f}};
  const uint16_t extremes[] = {0, 32768, 65535, 1, 32767};
  uint32_t seed = 777;
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height << " by " << c.Fx << ", " << c.Fy);
    const std::size_t size = std::size_t(c.Width) * std::size_t(c.Height);
    std::vector<uint16_t> mask(size);
    for (std::size_t i = 0; i < size; ++i) {
      seed = seed * 1103515245u + 12345u;
      // Runs of one extreme value beside random ones, so that every neighbour meets them.
      mask[i] = (seed >> 28) < 6 ? extremes[(seed >> 16) % 5] : static_cast<uint16_t>(seed >> 12);
    }
    const TPaintCoreShiftWeights weights = TPaintCoreBufferSubsample::Weights(c.Fx, c.Fy);
    for (int32_t first : {0, 1, c.Height / 2})
      for (int32_t last : {c.Height, std::min(c.Height, first + 2)}) {
        std::vector<uint16_t> expected(size, 7), actual(size, 7), byRow(size, 7);
        for (int32_t y = first; y < last; ++y) {
          const std::size_t at = std::size_t(y) * std::size_t(c.Width);
          for (int32_t x = 0; x < c.Width; ++x) expected[at + std::size_t(x)] = ShiftedPixel(mask, c.Width, x, y, weights);
          TPaintCoreBufferSubsample::ShiftRow(mask.data() + at, y == 0 ? nullptr : mask.data() + at - c.Width,
                                              byRow.data() + at, c.Width, weights);
        }
        TPaintCoreBufferSubsample::ShiftRows(mask.data(), actual.data(), c.Width, first, last, weights);
        EXPECT_EQ(byRow, expected) << "rows " << first << " to " << last << " one by one";
        EXPECT_EQ(actual, expected) << "rows " << first << " to " << last;
      }
  }
}

}  // namespace
