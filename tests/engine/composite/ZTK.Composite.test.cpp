/*
 * Tests the two dispatch tables that map source format, destination format and blend mode to a
 * routine for one pixel or for a line of pixels. Matrix states which cells must be filled, and
 * Registered flattens it into a set that the other tests walk or look up. Filled cells are checked
 * for agreement between line and pixel routines, for a count of zero and for out-of-range 16-bit
 * input. Empty cells must hold placeholder routines that write nothing, so a caller can call any
 * cell without a null check.
 */
#include "engine/composite/ZTK.Composite.h"

#include "tests/engine/composite/CompositeTesting.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using F = TZTKColorFormat;
using M = TZTKBlendMode;

// None is included although no matrix row uses it, so its cells are checked to be empty.
constexpr F kFormats[] = {F::None,     F::Gray8, F::RGB8,   F::RGBA8,    F::Impasto8,
                          F::Gray16, F::RGB16, F::RGBA16, F::Impasto16};

// Modes registered in the pixel table (P) and the line table (L) for one format pair.
struct TMatrixRow {
  F source, dest;
  // In each row the line list contains the whole pixel list, so walking the line cells reaches the
  // pixel cells too.
  std::vector<M> pixel, line;
};

// Starts with the named modes and appends whole ranges: the 26 modes from Multiply to
// Substractive, and those from Color to Luminance. A false flag ends its loop before the first
// round. The ranges rely on the order of the enumeration, so a mode inserted within one joins the
// expected set.
std::vector<M> Modes(std::initializer_list<M> named, bool separable = false, bool hsl = false) {
  std::vector<M> modes(named);
  for (int m = int(M::Multiply); separable && m <= int(M::Substractive); ++m) modes.push_back(M(m));
  for (int m = int(M::Color); hsl && m <= int(M::Luminance); ++m) modes.push_back(M(m));
  return modes;
}

// A format pair without a row must be empty for every mode. Four rows have more line modes than
// pixel modes: RGBA8 to RGB8, RGBA16 to RGB8 and to RGB16, and Impasto8 to RGBA8.
std::vector<TMatrixRow> Matrix() {
  const auto rb = Modes({M::Raw, M::Blend});
  const auto raw = Modes({M::Raw});
  const auto blend = Modes({M::Blend});
  const auto rbp = Modes({M::Raw, M::Blend, M::BlendPreMult});
  const auto all8 = Modes({M::Raw, M::Blend, M::BlendPreMult}, true, true);
  const auto all16 = Modes({M::Raw, M::Blend}, true, true);
  const auto blendModes = Modes({M::Blend}, true, true);
  const auto merge = Modes({M::Merge});
  const auto rbm = Modes({M::Raw, M::Blend, M::Merge});
  return {
      {F::Gray8, F::Gray8, rb, rb},        {F::Gray8, F::RGB8, rb, rb},         {F::Gray8, F::RGBA8, rb, rb},
      {F::Gray8, F::Gray16, raw, raw},     {F::Gray16, F::Gray8, raw, raw},     {F::Gray16, F::Gray16, raw, raw},
      {F::Gray16, F::RGB16, raw, raw},     {F::Gray16, F::RGBA8, blend, blend}, {F::RGB8, F::Gray8, rb, rb},
      {F::RGB8, F::RGB8, rb, rb},          {F::RGB8, F::RGBA8, rb, rb},         {F::RGB8, F::RGB16, rb, rb},
      {F::RGB8, F::RGBA16, rb, rb},        {F::RGB16, F::Gray8, raw, raw},      {F::RGB16, F::RGB8, rb, rb},
      {F::RGB16, F::RGBA8, rb, rb},        {F::RGB16, F::RGB16, rb, rb},        {F::RGB16, F::RGBA16, rb, rb},
      {F::RGBA8, F::Gray8, rbp, rbp},      {F::RGBA8, F::RGB8, rbp, all8},      {F::RGBA8, F::RGBA8, all8, all8},
      {F::RGBA8, F::RGB16, blend, blend},  {F::RGBA8, F::RGBA16, rb, rb},       {F::RGBA16, F::Gray8, rb, rb},
      {F::RGBA16, F::RGB8, blend, blendModes}, {F::RGBA16, F::RGBA8, all16, all16},
      {F::RGBA16, F::RGB16, blend, blendModes}, {F::RGBA16, F::RGBA16, all16, all16},
      {F::Impasto8, F::Impasto8, rb, rb},   {F::Impasto8, F::Impasto16, rb, rb}, {F::Impasto8, F::RGB8, merge, merge},
      {F::Impasto8, F::RGBA8, merge, rbm},  {F::Impasto16, F::Impasto8, rb, rb}, {F::Impasto16, F::Impasto16, rb, rb},
      {F::Impasto16, F::RGB8, merge, merge}, {F::Impasto16, F::RGB16, merge, merge},
      {F::Impasto16, F::RGBA8, merge, merge}, {F::Impasto16, F::RGBA16, merge, merge},
  };
}

using TCell = std::tuple<F, F, M>;

// The tuple gives the set its ordering. A cell listed twice would collapse into one and show up in
// the total of 400.
std::set<TCell> Registered(bool pixel) {
  std::set<TCell> cells;
  for (const TMatrixRow& row : Matrix())
    for (M mode : pixel ? row.pixel : row.line) cells.insert({row.source, row.dest, mode});
  return cells;
}

TEST(CompositeTables, FlatIndexIsSourceThenDestinationThenMode) {
  // With 35 modes and 9 formats the index is source * 315 + destination * 35 + mode, here 3 * 315
  // + 3 * 35 + 1 = 1051.
  EXPECT_EQ(CompositeIndex(F::RGBA8, F::RGBA8, M::Blend), 1051u);
  EXPECT_EQ(CompositeIndex(F::RGBA16, F::RGB8, M::Luminance), 2306u);
  // 9 sources * 9 destinations * 35 modes.
  EXPECT_EQ(CompositeTableSize, 2835u);
  EXPECT_EQ(int(M::Custom), 34);
}

TEST(CompositeTables, HoldExactlyTheRegisteredEntries) {
  const std::set<TCell> pixel = Registered(true), line = Registered(false);
  // 154 pixel cells and 246 line cells. This guards the matrix itself, since a change to it must
  // also change the number here.
  EXPECT_EQ(pixel.size() + line.size(), 400u);
  for (F s : kFormats)
    for (F d : kFormats)
      for (int m = 0; m < int(ZTKBlendModeCount); ++m) {
        const TCell cell{s, d, M(m)};
        SCOPED_TRACE(testing::Message() << "source " << FormatName(s) << " dest " << FormatName(d) << " mode " << m);
        // The comparison works both ways: it fails for a listed cell left empty and for a filled
        // cell that is not listed.
        EXPECT_EQ(PixelEntry(s, d, M(m)) != &NoPixelCombine, pixel.count(cell) == 1);
        EXPECT_EQ(LineEntry(s, d, M(m)) != &NoLineCombine, line.count(cell) == 1);
      }
}

TEST(CompositeTables, InitialisingTwiceChangesNothing) {
  // The first call makes the test independent of whether the tables were filled before, so what is
  // compared is the effect of a repeated call.
  InitCompositeTables();
  const auto pixel = PixelCombineTable;
  const auto line = LineCombineTable;
  InitCompositeTables();
  EXPECT_EQ(pixel, PixelCombineTable);
  EXPECT_EQ(line, LineCombineTable);
}

// Every entry the matrix leaves empty, for any M and count, touches nothing.
TEST(CompositeTables, UnregisteredEntriesLeaveTheDestinationUnchanged) {
  const std::set<TCell> pixel = Registered(true), line = Registered(false);
  std::mt19937 random(7);
  // Room for 64 pixels of 8 bytes, matching the count of 64 passed to the line routines below.
  std::vector<uint8_t> src(64 * 8), dst(64 * 8);
  for (auto& b : src) b = uint8_t(random());
  for (auto& b : dst) b = uint8_t(random());
  const std::vector<uint8_t> before = dst;
  for (F s : kFormats)
    for (F d : kFormats)
      for (int m = 0; m < int(ZTKBlendModeCount); ++m) {
        const TCell cell{s, d, M(m)};
        // All calls share one destination that is compared only at the end, so a failure shows
        // that some empty cell wrote but not which one.
        if (!pixel.count(cell)) PixelEntry(s, d, M(m))(src.data(), dst.data(), 0xFFFF, nullptr);
        if (!line.count(cell)) LineEntry(s, d, M(m))(src.data(), dst.data(), 64, 255, nullptr);
      }
  EXPECT_EQ(dst, before);
}

TEST(CompositeTables, CountZeroChangesNothing) {
  std::mt19937 random(11);
  for (const TCell& cell : Registered(false)) {
    const auto [s, d, m] = cell;
    // The buffers hold one real pixel, so a routine that handles a pixel before it tests the count
    // can be noticed without leaving the buffer.
    const std::vector<uint8_t> src = RandomPixels(s, 1, random);
    std::vector<uint8_t> dst = RandomPixels(d, 1, random);
    const std::vector<uint8_t> before = dst;
    LineEntry(s, d, m)(src.data(), dst.data(), 0, FullOf(s), nullptr);
    EXPECT_EQ(dst, before) << int(s) << " " << int(d) << " " << int(m);
  }
}

// The line routine of an entry does to each pixel what its pixel routine does (or, for entries
// with a line routine only, what the line routine does to a run of one).
class LineMatchesPixels : public testing::TestWithParam<F> {};

// Runs the line routine over the whole run and the single-pixel way over a copy of the same
// destination, then compares all bytes. The master value is on the scale of the source format, and
// equal random bytes on both sides make any difference the routine's own.
void ExpectLineMatchesPixels(F s, F d, M m, uint16_t master, std::size_t count, std::mt19937& random) {
  const std::vector<uint8_t> src = RandomPixels(s, count, random);
  const std::vector<uint8_t> dst = RandomPixels(d, count, random);
  std::vector<uint8_t> byLine = dst, byPixel = dst;
  LineEntry(s, d, m)(src.data(), byLine.data(), uint32_t(count), master, nullptr);
  const TPixelCombineEvent pixel = PixelEntry(s, d, m);
  const int sSize = BytesPerPixel(s), dSize = BytesPerPixel(d);
  for (std::size_t i = 0; i < count; ++i) {
    // Cells with a line routine only, such as RGBA8 to RGB8 with Multiply, fall back to that
    // routine with a count of one. For them this shows that the result does not depend on how a
    // run is split.
    if (pixel != &NoPixelCombine) pixel(src.data() + i * sSize, byPixel.data() + i * dSize, master, nullptr);
    else LineEntry(s, d, m)(src.data() + i * sSize, byPixel.data() + i * dSize, 1, master, nullptr);
  }
  ASSERT_EQ(byLine, byPixel) << "source " << FormatName(s) << " dest " << FormatName(d) << " mode " << int(m) << " master "
                             << master << " count " << count;
}

TEST_P(LineMatchesPixels, ForEveryRegisteredEntryOfTheSource) {
  const F source = GetParam();
  // A seed for each source format keeps a failure reproducible when only that instance is run.
  std::mt19937 random(int(source) * 1000 + 3);
  const uint16_t full = FullOf(source);
  for (const TCell& cell : Registered(false)) {
    const auto [s, d, m] = cell;
    if (s != source) continue;
    // The masters are both ends, a third and a random value from 0 to full inclusive. Among the
    // counts, 63 leaves seven pixels over after blocks of eight and 64 leaves none, so both block
    // and remainder code can be reached.
    for (uint16_t master : {uint16_t(0), full, uint16_t(full / 3), uint16_t(random() % (full + 1u))})
      for (std::size_t count : {1, 63, 64, 4096}) ExpectLineMatchesPixels(s, d, m, master, count, random);
  }
}

// Layers are mostly opaque or empty: whole runs of eight opaque or transparent source pixels
// take the short ways through Blend, onto destinations of every kind, and must still give what
// the pixel routine gives; the runs are shifted so they straddle the line routine's blocks.
TEST(CompositeTables, BlendOfOpaqueAndEmptyRunsMatchesPixels) {
  std::mt19937 random(120);
  for (const M m : {M::Blend, M::BlendPreMult}) {
    for (std::size_t shift : {0, 3}) {
      // Twelve runs of eight after the shift, so each of the three kinds occurs four times.
      const std::size_t count = 8 * 12 + shift;
      std::vector<uint8_t> src = RandomPixels(F::RGBA8, count, random);
      for (std::size_t i = shift; i < count; ++i) {
        // With a shift of 3, pixels 3 to 10 are opaque, 11 to 18 transparent and 19 to 26 stay as
        // drawn, so blocks of eight counted from pixel 0 mix two kinds. The first three pixels
        // also stay as drawn.
        const std::size_t run = (i - shift) / 8 % 3;  // opaque, transparent, as drawn
        if (run == 0) src[i * 4 + 3] = 0xFF;
        if (run == 1) src[i * 4 + 3] = 0;
      }
      // Full master leaves opaque pixels fully opaque, while 128 weakens them, so a short way for
      // opaque runs must take the master into account.
      for (const uint16_t master : {uint16_t(255), uint16_t(128)}) {
        const std::vector<uint8_t> dst = RandomPixels(F::RGBA8, count, random);
        std::vector<uint8_t> byLine = dst, byPixel = dst;
        LineEntry(F::RGBA8, F::RGBA8, m)(src.data(), byLine.data(), uint32_t(count), master, nullptr);
        for (std::size_t i = 0; i < count; ++i) {
          // The reference is the same line routine with a count of one, where no run of eight can
          // form.
          LineEntry(F::RGBA8, F::RGBA8, m)(src.data() + i * 4, byPixel.data() + i * 4, 1, master, nullptr);
        }
        ASSERT_EQ(byLine, byPixel) << "mode " << int(m) << " shift " << shift << " master " << master;
      }
    }
  }
}

// None is left out because it has no registered cell. The names from FormatName become part of the
// test names and must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(CompositeTables, LineMatchesPixels,
                         testing::Values(F::Gray8, F::Gray16, F::RGB8, F::RGB16, F::RGBA8, F::RGBA16, F::Impasto8,
                                         F::Impasto16),
                         [](const testing::TestParamInfo<F>& info) { return std::string(FormatName(info.param)); });

// Channels above 32768 come only from damaged files or plug-ins: they must not read outside a
// table or divide by zero (the sanitizers check), whatever the routine writes.
TEST(CompositeTables, OutOfRangeSixteenBitPixelsStayInBounds) {
  std::mt19937 random(5);
  for (const TCell& cell : Registered(false)) {
    const auto [s, d, m] = cell;
    // Pairs are skipped when neither side has the RGB16 colour mode.
    if (ColorModeOf(s) != TZTKColorMode::RGB16 && ColorModeOf(d) != TZTKColorMode::RGB16) continue;
    const std::vector<uint8_t> src = RandomPixels(s, 256, random, true);
    std::vector<uint8_t> dst = RandomPixels(d, 256, random, true);
    // Full scale, the largest uint16_t and a value between them, so the master exceeds its range
    // as well as the channels.
    for (uint16_t master : {uint16_t(32768), uint16_t(65535), uint16_t(40000)}) {
      // The destination is not reset between masters, so later calls also start from whatever the
      // earlier ones wrote.
      LineEntry(s, d, m)(src.data(), dst.data(), 256, master, nullptr);
      if (PixelEntry(s, d, m) != &NoPixelCombine) PixelEntry(s, d, m)(src.data(), dst.data(), master, nullptr);
    }
  }
  // No output is compared: the test passes when every call returns without a crash or a sanitizer
  // report.
  SUCCEED();
}

}  // namespace
