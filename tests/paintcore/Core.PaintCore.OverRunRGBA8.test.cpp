#include "paintcore/Core.PaintCore.OverRunRGBA8.h"

#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "tests/paintcore/Core.PaintCore.OverRunTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Every alpha against every value of the scale, for a few colours, with the colour channels
// of the pixels spread over 0..255; plus values past full scale. Runs of odd length leave a
// tail of fewer than eight pixels for the scalar end.
struct TOverRunCase {
  std::vector<TColorRGBA8> Pixels;
  std::vector<uint16_t> Values;
};

TOverRunCase EveryAlphaAndValue() {
  TOverRunCase table;
  uint32_t seed = 12345;
  for (uint32_t alpha = 0; alpha < 256; ++alpha)
    for (uint32_t value = 0; value <= 0x8000; ++value) {
      seed = seed * 1664525u + 1013904223u;
      table.Pixels.push_back({uint8_t(seed >> 8), uint8_t(seed >> 16), uint8_t(seed >> 24), uint8_t(alpha)});
      table.Values.push_back(uint16_t(value));
    }
  for (uint32_t value : {0x8001u, 0x9000u, 0xFFFFu})
    for (uint32_t alpha : {0u, 1u, 128u, 254u, 255u}) {
      table.Pixels.push_back({10, 200, 77, uint8_t(alpha)});
      table.Values.push_back(uint16_t(value));
    }
  table.Pixels.push_back({1, 2, 3, 4});
  table.Values.push_back(12345);
  return table;
}

void ExpectSameAsPixelKernel(PaintCoreOverRunRGBA8::TRunProc run, const TOverRunCase& table, const TColorRGB16& colour) {
  ExpectRunMatchesPixelKernel(run, &BlendRGB16OnRGBA8, table.Pixels, table.Values, colour);
}

const TColorRGB16 OverRunColours[] = {{0, 0, 0}, {32768, 32768, 32768}, {12000, 32767, 1}, {40000, 65535, 5}};

TEST(PaintCoreOverRunRGBA8, ScalarRoutineIsThePixelKernel) {
  const TOverRunCase table = EveryAlphaAndValue();
  for (const TColorRGB16& colour : OverRunColours) ExpectSameAsPixelKernel(&PaintCoreOverRunRGBA8::Scalar, table, colour);
}

TEST(PaintCoreOverRunRGBA8, VectorRoutineMatchesThePixelKernelForEveryAlphaAndValue) {
  const PaintCoreOverRunRGBA8::TRunProc vector = PaintCoreOverRunRGBA8::Vector();
  if (vector == nullptr) GTEST_SKIP() << "no vector routine on this CPU";
  const TOverRunCase table = EveryAlphaAndValue();
  for (const TColorRGB16& colour : OverRunColours) ExpectSameAsPixelKernel(vector, table, colour);
}

TEST(PaintCoreOverRunRGBA8, ChosenRoutineAndTheStrokeSlotMatchThePixelKernel) {
  const TOverRunCase table = EveryAlphaAndValue();
  ExpectSameAsPixelKernel(&PaintCoreOverRunRGBA8::Run, table, {5000, 20000, 31000});
  TPaintCoreMergeProcs procs;
  procs.Select(false, TPaintCoreStrokeAttribute::None);
  const TColorRGB16 colour{30000, 100, 17000};
  std::vector<TColorRGBA8> expected = table.Pixels, actual = table.Pixels;
  for (std::size_t i = 0; i < expected.size(); ++i)
    procs.Merge(procs.MergeBlendExRGBA8, colour, expected[i], table.Values[i]);
  procs.MergeRun(procs.MergeBlendExRGBA8, colour, actual.data(), table.Values.data(), int32_t(actual.size()));
  EXPECT_TRUE(expected == actual);
}

TEST(PaintCoreOverRunRGBA8, ShortRunsTouchOnlyTheirOwnPixels) {
  const PaintCoreOverRunRGBA8::TRunProc vector = PaintCoreOverRunRGBA8::Vector();
  if (vector == nullptr) GTEST_SKIP() << "no vector routine on this CPU";
  const TOverRunCase table = EveryAlphaAndValue();
  ExpectShortRunsTouchOnlyTheirOwnPixels(vector, &BlendRGB16OnRGBA8, table.Pixels, table.Values);
}

}  // namespace
