/*
 * Checks the run and span routines that blend one colour into 8-bit RGBA pixels against
 * BlendRGB16OnRGBA8 applied one pixel at a time. Two generated tables feed the tests: a large one
 * pairing alphas with values, and a small one built from sixteen-pixel groups of differing kinds.
 * The shared templates copy the pixels, run both forms on the copies and compare, so a table stays
 * unchanged and serves several routines and colours. Tests of the vector run routines skip
 * themselves when the CPU offers none, while the scalar, chosen and span tests run regardless.
 */
#include "paintcore/Core.PaintCore.OverRunRGBA8.h"

#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "tests/paintcore/Core.PaintCore.OverRunTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Every alpha against every value of the scale, for a few colours, with the colour channels
// of the pixels spread over 0..255; plus values past full scale. The table's odd length leaves
// a short end after the last whole group.
struct TOverRunCase8 {
  // Values[i] is the blend value for Pixels[i]; the checks index both with the pixel's index, so
  // every pixel added needs its value.
  std::vector<TColorRGBA8> Pixels;
  std::vector<uint16_t> Values;
};

TOverRunCase8 EveryAlphaAndValue8() {
  TOverRunCase8 table;
  uint32_t seed = 12345;
  for (uint32_t alpha = 0; alpha < 256; ++alpha)
    for (uint32_t value = 0; value <= 0x8000; ++value) {
      // A fixed seed and unsigned wrap-around give the same table on every run. The channels take
      // bits 8 to 31, as the lowest bits of such a generator repeat after short periods.
      seed = seed * 1664525u + 1013904223u;
      table.Pixels.push_back({uint8_t(seed >> 8), uint8_t(seed >> 16), uint8_t(seed >> 24), uint8_t(alpha)});
      table.Values.push_back(uint16_t(value));
    }
  // These come last because the short-run check also takes a window at the table's end. That
  // window's runs begin 48 pixels before the end and the longest covers 35, so it reaches the
  // first three of these, which begin 16 before the end.
  for (uint32_t value : {0x8001u, 0x9000u, 0xFFFFu})
    for (uint32_t alpha : {0u, 1u, 128u, 254u, 255u}) {
      table.Pixels.push_back({10, 200, 77, uint8_t(alpha)});
      table.Values.push_back(uint16_t(value));
    }
  table.Pixels.push_back({1, 2, 3, 4});
  table.Values.push_back(12345);
  return table;
}

void ExpectSameAsPixelKernel8(PaintCoreOverRunRGBA8::TRunProc run, const TOverRunCase8& table, const TColorRGB16& colour) {
  ExpectRunMatchesPixelKernel(run, &BlendRGB16OnRGBA8, table.Pixels, table.Values, colour);
}

// Black, 32768 in all channels, a mix of middling, nearly full and nearly zero, and one with two
// channels above 32768. The span test picks the third by index, so the order matters.
const TColorRGB16 OverRunColours8[] = {{0, 0, 0}, {32768, 32768, 32768}, {12000, 32767, 1}, {40000, 65535, 5}};

TEST(PaintCoreOverRunRGBA8, ScalarRoutineIsThePixelKernel) {
  const TOverRunCase8 table = EveryAlphaAndValue8();
  for (const TColorRGB16& colour : OverRunColours8) ExpectSameAsPixelKernel8(&PaintCoreOverRunRGBA8::Scalar, table, colour);
}

// The vector run routines of this CPU, AVX2 and AVX-512.
std::vector<PaintCoreOverRunRGBA8::TRunProc> OverRunRGBA8VectorRoutines() {
  return AvailableRoutines({PaintCoreOverRunRGBA8::Routines().Vector, PaintCoreOverRunRGBA8::Routines().VectorAVX512});
}

TEST(PaintCoreOverRunRGBA8, VectorRoutinesMatchThePixelKernelForEveryAlphaAndValue) {
  const auto routines = OverRunRGBA8VectorRoutines();
  // Without this the loop over no routines would pass without checking anything. It also returns
  // before the table of more than eight million pixels is built.
  if (routines.empty()) GTEST_SKIP() << "no vector routine on this CPU";
  const TOverRunCase8 table = EveryAlphaAndValue8();
  for (const auto vector : routines)
    for (const TColorRGB16& colour : OverRunColours8) ExpectSameAsPixelKernel8(vector, table, colour);
}

TEST(PaintCoreOverRunRGBA8, ChosenRoutineAndTheStrokeSlotMatchThePixelKernel) {
  const TOverRunCase8 table = EveryAlphaAndValue8();
  ExpectSameAsPixelKernel8(&PaintCoreOverRunRGBA8::Run, table, {5000, 20000, 31000});
  TPaintCoreMergeProcs procs;
  procs.Select(false, TPaintCoreStrokeAttribute::None);
  const TColorRGB16 colour{30000, 100, 17000};
  std::vector<TColorRGBA8> expected = table.Pixels, actual = table.Pixels;
  // The expected pixels come from the slot's own one-pixel form, so this compares the two forms of
  // the slot with each other; the kernel itself is compared with Run above.
  for (std::size_t i = 0; i < expected.size(); ++i)
    procs.Merge(procs.MergeBlendExRGBA8, colour, expected[i], table.Values[i]);
  procs.MergeRun(procs.MergeBlendExRGBA8, colour, actual.data(), table.Values.data(), int32_t(actual.size()));
  EXPECT_TRUE(expected == actual);
}

// Groups of sixteen pixels with every pairing of an alpha pattern (all opaque, all
// translucent, all transparent, mixed) and a value pattern (all zero, all full, spread, zero
// and full among others, one value past full scale), one after the other so that each kind of
// group follows each other kind.
TOverRunCase8 MixedGroups() {
  enum { Opaque, Translucent, Transparent, MixedAlpha };
  enum { Zero, Full, Spread, ZeroAndFull, OneDamaged };
  TOverRunCase8 table;
  uint32_t seed = 777;
  // The comma operator stores the new state and then returns it without its low eight bits,
  // leaving 24 bits for the remainders taken below.
  const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
  for (int alphas : {Opaque, Translucent, Transparent, MixedAlpha})
    for (int values : {Zero, Full, Spread, ZeroAndFull, OneDamaged})
      for (int i = 0; i < 16; ++i) {
        // 1 + next() % 254 lies in 1..254, so a translucent alpha is neither 0 nor 255 and cannot
        // turn into one of the other kinds.
        const uint32_t mixed[] = {0, 255, 1 + next() % 254};
        const uint32_t alpha = alphas == Opaque        ? 255
                               : alphas == Translucent ? 1 + next() % 254
                               : alphas == Transparent ? 0
                                                       : mixed[next() % 3];
        // The remainder by 0x8001 includes 0x8000 itself, so a spread value may also be zero or
        // full.
        const uint32_t spread = next() % 0x8001;
        // In a zero-and-full group, positions 0, 3, 6 and so on get 0, positions 1, 4, 7 get
        // 0x8000 and the rest a spread value. The damaged group has 0x8001, one past full scale,
        // at position 9 only, so a single pixel has to be handled rightly among ordinary
        // neighbours.
        const uint32_t value = values == Zero          ? 0
                               : values == Full        ? 0x8000
                               : values == Spread      ? spread
                               : values == ZeroAndFull ? (i % 3 == 0 ? 0 : i % 3 == 1 ? 0x8000 : spread)
                                                       : (i == 9 ? 0x8001 : spread);
        // Braces evaluate their items from left to right, so the three draws reach the same
        // channels with any compiler.
        table.Pixels.push_back({uint8_t(next()), uint8_t(next()), uint8_t(next()), uint8_t(alpha)});
        table.Values.push_back(uint16_t(value));
      }
  return table;
}

TEST(PaintCoreOverRunRGBA8, VectorRoutinesMatchThePixelKernelOverMixedGroupsAndTails) {
  const auto routines = OverRunRGBA8VectorRoutines();
  if (routines.empty()) GTEST_SKIP() << "no vector routine on this CPU";
  const TOverRunCase8 table = MixedGroups();
  // Four alpha patterns by five value patterns by sixteen pixels make 320.
  const int32_t size = int32_t(table.Pixels.size());
  // Starts 3 and 40 shift the run against the table's groups, so that sixteen pixels taken
  // together mix two kinds; 0 and 16 keep them aligned. The longest count, 320 - 40 = 280, ends
  // exactly at the table's end from start 40, so a larger start would need a smaller count.
  for (const auto vector : routines)
    for (const TColorRGB16& colour : OverRunColours8)
      for (const int32_t start : {0, 3, 16, 40})
        for (const int32_t count : {1, 15, 16, 17, 31, 32, 33, 47, 48, 63, 64, 65, 80, 97, size - 40}) {
          SCOPED_TRACE(testing::Message() << "start " << start << " count " << count);
          // The run gets its own copy of the stretch, so a pixel number in a reported difference
          // counts from start, not from the table's beginning.
          const TOverRunCase8 run{{table.Pixels.begin() + start, table.Pixels.begin() + start + count},
                                 {table.Values.begin() + start, table.Values.begin() + start + count}};
          ExpectSameAsPixelKernel8(vector, run, colour);
        }
}

TEST(PaintCoreOverRunRGBA8, ShortRunsTouchOnlyTheirOwnPixels) {
  const auto routines = OverRunRGBA8VectorRoutines();
  if (routines.empty()) GTEST_SKIP() << "no vector routine on this CPU";
  // The helper steps its starts by a 997th of the table's length, so the table needs at least 997
  // pixels: with the 320 of MixedGroups the step would be 0 and the loop would not end.
  const TOverRunCase8 table = EveryAlphaAndValue8();
  for (const auto vector : routines)
    ExpectShortRunsTouchOnlyTheirOwnPixels(vector, &BlendRGB16OnRGBA8, table.Pixels, table.Values);
}

// The span routines: every alpha and value, short spans (padded below sixteen pixels, the
// last sixteen again beyond, after groups of thirty-two), groups of every kind with tails of
// every length, and the stroke slot's span form.
TEST(PaintCoreOverRunRGBA8, SpanRoutinesKeepPixelsOfValueZeroAndBlendTheOthers) {
  const TOverRunCase8 table = EveryAlphaAndValue8();
  const TOverRunCase8 mixed = MixedGroups();
  // The reference for a span: the kernel is not called at all for a value of 0, so the pixel must
  // stay bit for bit as it was.
  const auto skipping = [](const TColorRGB16& c, TColorRGBA8& p, uint16_t v) {
    if (v != 0) BlendRGB16OnRGBA8(c, p, v);
  };
  std::vector<PaintCoreOverRunRGBA8::TRunProc> spans{&PaintCoreOverRunRGBA8::ScalarSpan, &PaintCoreOverRunRGBA8::Span};
  for (const auto vectorSpan : {PaintCoreOverRunRGBA8::Routines().VectorSpan, PaintCoreOverRunRGBA8::Routines().VectorSpanAVX512})
    if (vectorSpan != nullptr) spans.push_back(vectorSpan);
  for (const PaintCoreOverRunRGBA8::TRunProc span : spans) {
    ExpectSpanMatchesPixelKernel(span, &BlendRGB16OnRGBA8, table.Pixels, table.Values);
    for (const int32_t start : {0, 5, 16})
      for (int32_t count = 16; count <= 80; ++count) {
        SCOPED_TRACE(testing::Message() << "start " << start << " count " << count);
        ExpectRunMatchesPixelKernel(span, skipping,
                                    std::vector<TColorRGBA8>(mixed.Pixels.begin() + start,
                                                             mixed.Pixels.begin() + start + count),
                                    std::vector<uint16_t>(mixed.Values.begin() + start,
                                                          mixed.Values.begin() + start + count),
                                    OverRunColours8[2]);
      }
  }
  TPaintCoreMergeProcs procs;
  procs.Select(false, TPaintCoreStrokeAttribute::None);
  std::vector<TColorRGBA8> expected = table.Pixels, actual = table.Pixels;
  // Unlike the run test of the slot, this takes its expected pixels from the kernel directly.
  for (std::size_t i = 0; i < expected.size(); ++i) skipping(OverRunColours8[2], expected[i], table.Values[i]);
  procs.MergeSpan(procs.MergeBlendExRGBA8, OverRunColours8[2], actual.data(), table.Values.data(),
                  int32_t(actual.size()));
  EXPECT_TRUE(expected == actual);
}

}  // namespace
