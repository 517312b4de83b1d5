/*
 * Checks the routines that OntoClearLineCombine returns against the general line routine for the
 * same formats and mode. Such a routine has to give what the general one gives over an all-zero
 * destination, but without reading the destination, which may therefore hold anything beforehand.
 * The parameterised test compares the two over one long run and many short ones for each listed
 * source and mode; the last test fixes combinations that have a routine and others that return
 * nullptr.
 */
#include "engine/composite/ZTK.CompositeOntoClear.h"

#include "tests/engine/composite/CompositeTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using F = TZTKColorFormat;
using M = TZTKBlendMode;

// Onto RGBA8 from the source format.
struct TOntoClearCase {
  F Source;
  M Mode;
};

// Walks the enum from Multiply to Substractive by value, so a mode placed between them becomes a
// case here and then needs a routine, or the ASSERT_NE below fails.
std::vector<TOntoClearCase> CasesWithRoutines() {
  std::vector<TOntoClearCase> cases{{F::RGBA8, M::Blend}, {F::RGB8, M::Blend}};
  for (int m = int(M::Multiply); m <= int(M::Substractive); ++m) cases.push_back({F::RGBA8, M(m)});
  return cases;
}

class CompositeOntoClear : public ::testing::TestWithParam<TOntoClearCase> {
protected:
  void SetUp() override { InitCompositeTables(); }
};

// Against the table's routine run over a destination of zeros, at masters that take every
// branch; the destination it writes starts as anything but zeros, which it must not read.
TEST_P(CompositeOntoClear, WritesWhatTheRoutineWritesOntoTransparentPixels) {
  const auto [format, mode] = GetParam();
  const TLineCombineEvent routine = OntoClearLineCombine(format, F::RGBA8, mode);
  ASSERT_NE(routine, nullptr);
  std::mt19937 random(uint32_t(mode) * 7 + uint32_t(format));
  // 4096 + 3 pixels, so a loop working in blocks of 8 ends with a tail of 3.
  constexpr std::size_t count = 4099;
  const std::vector<uint8_t> source = RandomPixels(format, count, random);
  const uint16_t full = FullOf(format);
  const std::size_t srcBpp = std::size_t(BytesPerPixel(format)), dstBpp = 4;
  // With full at 255 these are 0, 1, 127, 229, 254 and 255.
  for (uint16_t master : {uint16_t(0), uint16_t(1), uint16_t(full / 2), uint16_t(full * 9 / 10), uint16_t(full - 1),
                          full}) {
    std::vector<uint8_t> expected(count * dstBpp, 0);
    LineEntry(format, F::RGBA8, mode)(source.data(), expected.data(), uint32_t(count), master, nullptr);
    std::vector<uint8_t> written = RandomPixels(F::RGBA8, count, random);
    routine(source.data(), written.data(), uint32_t(count), master, nullptr);
    EXPECT_EQ(written, expected) << "master " << master;
    // Runs shorter than a vector block (and, at 11, just long enough for one), at many offsets.
    for (const std::size_t run : {std::size_t(7), std::size_t(11)}) {
      // Filled with noise again, so the good result of the previous pass cannot stand in for
      // pixels this pass fails to write.
      written = RandomPixels(F::RGBA8, count, random);
      // 770 is a multiple of both 7 and 11, so 110 or 70 runs cover it exactly and the comparison
      // below can stop there; the noise after it is not compared.
      for (std::size_t at = 0; at + run <= 770; at += run)
        routine(source.data() + at * srcBpp, written.data() + at * dstBpp, uint32_t(run), master, nullptr);
      EXPECT_TRUE(std::equal(written.begin(), written.begin() + std::ptrdiff_t(770 * dstBpp), expected.begin()))
          << "master " << master << ", runs of " << run;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, CompositeOntoClear, ::testing::ValuesIn(CasesWithRoutines()),
                         [](const auto& info) {
                           // The mode number keeps the names apart, since RGBA8 occurs with many
                           // modes and Google Test needs unique names.
                           return std::string(FormatName(info.param.Source)) + "_" +
                                  std::to_string(int(info.param.Mode));
                         });

TEST(CompositeOntoClearEntries, OnlyRGBA8UnderBlendAndTheSeparableModesAndRGB8UnderBlendOntoRGBA8HaveOne) {
  EXPECT_EQ(OntoClearLineCombine(F::RGBA8, F::RGBA8, M::Raw), nullptr);
  EXPECT_EQ(OntoClearLineCombine(F::RGBA8, F::RGBA8, M::Hue), nullptr);
  EXPECT_EQ(OntoClearLineCombine(F::RGBA16, F::RGBA16, M::Blend), nullptr);
  EXPECT_EQ(OntoClearLineCombine(F::RGBA8, F::RGBA8, M::BlendPreMult), nullptr);
  EXPECT_EQ(OntoClearLineCombine(F::RGBA8, F::RGBA8, M::Merge), nullptr);
  EXPECT_EQ(OntoClearLineCombine(F::RGBA8, F::RGBA8, M::Custom), nullptr);
  EXPECT_EQ(OntoClearLineCombine(F::RGBA8, F::RGBA8, M(200)), nullptr);
  EXPECT_EQ(OntoClearLineCombine(F::RGBA8, F::RGBA16, M::Blend), nullptr);
  EXPECT_EQ(OntoClearLineCombine(F::RGBA16, F::RGBA8, M::Blend), nullptr);
  EXPECT_EQ(OntoClearLineCombine(F::RGB8, F::RGB8, M::Blend), nullptr);
  EXPECT_EQ(OntoClearLineCombine(F::RGB8, F::RGBA8, M::Multiply), nullptr);
  EXPECT_EQ(OntoClearLineCombine(F::RGB8, F::RGBA8, M::Raw), nullptr);
  EXPECT_EQ(OntoClearLineCombine(F::RGB16, F::RGBA8, M::Blend), nullptr);
  EXPECT_NE(OntoClearLineCombine(F::RGB8, F::RGBA8, M::Blend), nullptr);
  EXPECT_EQ(OntoClearLineCombine(F::Impasto8, F::Impasto8, M::Blend), nullptr);
  EXPECT_NE(OntoClearLineCombine(F::RGBA8, F::RGBA8, M::Blend), nullptr);
  EXPECT_NE(OntoClearLineCombine(F::RGBA8, F::RGBA8, M::Substractive), nullptr);
}

}  // namespace
