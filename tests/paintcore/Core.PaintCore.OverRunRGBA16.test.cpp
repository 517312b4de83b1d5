#include "paintcore/Core.PaintCore.OverRunRGBA16.h"

#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "tests/paintcore/Core.PaintCore.OverRunTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Every value of the scale against the alphas at both ends of it and spread between, every
// alpha against values at both ends and spread between, noise pairs, and damaged values and
// alphas past full scale; the colour channels spread over 0..65535. Runs of odd length leave
// a tail of fewer than sixteen pixels for the shorter steps.
struct TOverRunCase {
  std::vector<TColorRGBA16> Pixels;
  std::vector<uint16_t> Values;
};

TOverRunCase ValuesAndAlphas() {
  TOverRunCase table;
  uint32_t seed = 4242;
  const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  const auto add = [&](uint32_t alpha, uint32_t value) {
    const uint32_t r = next();
    table.Pixels.push_back({uint16_t(r >> 16), uint16_t(next() >> 16), uint16_t(r), uint16_t(alpha)});
    table.Values.push_back(uint16_t(value));
  };
  for (uint32_t alpha : {0u, 1u, 2u, 255u, 16384u, 32767u, 32768u})
    for (uint32_t value = 0; value <= 0x8000; ++value) add(alpha, value);
  for (uint32_t value : {0u, 1u, 3u, 1000u, 16383u, 32767u, 32768u})
    for (uint32_t alpha = 0; alpha <= 0x8000; ++alpha) add(alpha, value);
  for (int i = 0; i < 200000; ++i) add(next() % 0x8001, next() % 0x8001);
  for (uint32_t value : {0x8001u, 0x9000u, 0xFFFFu, 5u, 0x8000u})
    for (uint32_t alpha : {0u, 1u, 20000u, 32768u, 32769u, 65535u}) add(alpha, value);
  add(12345, 678);
  return table;
}

void ExpectSameAsPixelKernel(PaintCoreOverRunRGBA16::TRunProc run, const TOverRunCase& table,
                             const TColorRGB16& colour) {
  ExpectRunMatchesPixelKernel(run, &BlendRGB16OnRGBA16, table.Pixels, table.Values, colour);
}

const TColorRGB16 OverRunColours[] = {{0, 0, 0}, {32768, 32768, 32768}, {12000, 32767, 1}, {40000, 65535, 5}};

// The vector run routines of this CPU, AVX2 and AVX-512.
std::vector<PaintCoreOverRunRGBA16::TRunProc> OverRunRGBA16VectorRoutines() {
  return AvailableRoutines({PaintCoreOverRunRGBA16::Routines().Vector, PaintCoreOverRunRGBA16::Routines().VectorAVX512});
}

TEST(PaintCoreOverRunRGBA16, VectorRoutinesMatchThePixelKernel) {
  const auto routines = OverRunRGBA16VectorRoutines();
  if (routines.empty()) GTEST_SKIP() << "no vector routine on this CPU";
  const TOverRunCase table = ValuesAndAlphas();
  for (const auto vector : routines)
    for (const TColorRGB16& colour : OverRunColours) ExpectSameAsPixelKernel(vector, table, colour);
}

// The stroke slot's run form, or its span form, over the whole table against its pixel form,
// with and without the transparency lock; the span form leaves pixels of value 0 alone.
void ExpectSlotMatchesItsPixelForm(const TOverRunCase& table, bool span) {
  const TColorRGB16 colour{30000, 100, 17000};
  for (const bool keepAlpha : {false, true}) {
    TPaintCoreMergeProcs procs;
    procs.Select(keepAlpha, TPaintCoreStrokeAttribute::None);
    std::vector<TColorRGBA16> expected = table.Pixels, actual = table.Pixels;
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (!span || table.Values[i] != 0) procs.Merge(procs.MergeBlendExRGBA16, colour, expected[i], table.Values[i]);
    const int32_t count = int32_t(actual.size());
    if (span) procs.MergeSpan(procs.MergeBlendExRGBA16, colour, actual.data(), table.Values.data(), count);
    else procs.MergeRun(procs.MergeBlendExRGBA16, colour, actual.data(), table.Values.data(), count);
    EXPECT_TRUE(expected == actual) << keepAlpha << span;
  }
}

TEST(PaintCoreOverRunRGBA16, TheStrokeSlotRunsTheChosenRoutineOnlyForThePlainBlend) {
  const TOverRunCase table = ValuesAndAlphas();
  ExpectSameAsPixelKernel(&PaintCoreOverRunRGBA16::Run, table, {5000, 20000, 31000});
  ExpectSlotMatchesItsPixelForm(table, false);
}

TEST(PaintCoreOverRunRGBA16, ShortRunsTouchOnlyTheirOwnPixels) {
  const auto routines = OverRunRGBA16VectorRoutines();
  if (routines.empty()) GTEST_SKIP() << "no vector routine on this CPU";
  const TOverRunCase table = ValuesAndAlphas();
  for (const auto vector : routines)
    ExpectShortRunsTouchOnlyTheirOwnPixels(vector, &BlendRGB16OnRGBA16, table.Pixels, table.Values);
}

// The span routines, and the stroke slot's span form with and without the transparency lock.
TEST(PaintCoreOverRunRGBA16, SpanRoutinesKeepPixelsOfValueZeroAndBlendTheOthers) {
  const TOverRunCase table = ValuesAndAlphas();
  std::vector<PaintCoreOverRunRGBA16::TRunProc> spans{&PaintCoreOverRunRGBA16::ScalarSpan,
                                                      &PaintCoreOverRunRGBA16::Span};
  for (const auto span : {PaintCoreOverRunRGBA16::Routines().VectorSpan, PaintCoreOverRunRGBA16::Routines().VectorSpanAVX512})
    if (span != nullptr) spans.push_back(span);
  for (const PaintCoreOverRunRGBA16::TRunProc span : spans)
    ExpectSpanMatchesPixelKernel(span, &BlendRGB16OnRGBA16, table.Pixels, table.Values);
  ExpectSlotMatchesItsPixelForm(table, true);
}

}  // namespace
