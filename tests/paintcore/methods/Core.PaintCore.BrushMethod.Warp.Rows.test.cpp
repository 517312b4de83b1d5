#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.Rows.h"

#include "tests/paintcore/Core.PaintCore.PaintCoreTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using namespace PaintCoreWarpRows;

struct TRandom {
  uint64_t Seed;
  int32_t Next() {
    Seed = Seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int32_t>(Seed >> 32);
  }
};

TMapping Plain(TPaintCoreFixedPoint srcTranslation) {
  return {{0, 0}, {65536, 65536}, {65536, 65536}, {65536, 65536}, srcTranslation};
}

TEST(PaintCoreWarpRows, OnlyThePlainMappingHasAVectorRoutine) {
  TMapping scaled = Plain({0, 0});
  scaled.SrcScale.Y = 0x8000;
  TMapping moved = Plain({0, 0});
  moved.DstTranslation.X = 0x10000;
  EXPECT_EQ(MapVector(scaled), nullptr);
  EXPECT_EQ(MapVector(moved), nullptr);
  EXPECT_EQ(MapFor(scaled), &MapScalar);
  EXPECT_EQ(MapVector(Plain({0, 0})) != nullptr, __builtin_cpu_supports("avx2") != 0);
}

// The vector weighing against the plain one: pushes along twice the mask value and along
// pattern vectors up to the 32-bit ends, movements small, large and at the ends, full and
// partial opacity, empty mask values among the others, rows far from the origin, a reach that
// starts wide or not.
TEST(PaintCoreWarpRows, TheVectorWeighingMatchesThePlainOneToTheBit) {
  const TWeighProc vector = WeighVector();
  if (vector == nullptr) GTEST_SKIP() << "no AVX2";
  struct TCase {
    bool Pattern;
    uint32_t Opacity;
    TPaintCoreFixedPoint Delta;
    int32_t Left, Y, Count;
    TReach Reach;
  };
  const TCase cases[] = {
      {false, 32768, {-5 * 65536, 3 * 65536}, 100, 200, 101, {100, 200, 201, 201}},
      {false, 16384, {-200 * 65536, -120 * 65536}, 1500, 1800, 400, {1500, 1800, 1900, 1801}},
      {false, 1, {INT32_MAX, INT32_MIN}, -30, -4, 33, {0, 0, 0, 0}},
      {true, 32768, {65536, 65536}, 7, 9, 64, {7, 9, 71, 10}},
      {true, 23000, {INT32_MIN, INT32_MAX}, 4000, 4000, 17, {4000, 4000, 4017, 4001}},
      {true, 32768, {-3 * 65536, 12345}, 0, 0, 1, {0, 0, 1, 1}},
      {false, 32768, {1, 1}, 10, 10, 0, {10, 10, 10, 11}},
  };
  TRandom random{2024};
  const auto below = [&random](int32_t n) { return (random.Next() & 0x7FFFFFFF) % n; };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.Y << " from " << c.Left << ", " << c.Count << " pixels");
    for (int32_t round = 0; round < 100; ++round) {
      std::vector<uint16_t> mask(std::size_t(c.Count));
      for (uint16_t& m : mask) m = below(4) == 0 ? 0 : below(3) == 0 ? 32768 : uint16_t(below(32769));
      std::vector<TPaintCoreFixedPoint> pattern(std::size_t(c.Count));
      for (TPaintCoreFixedPoint& p : pattern) {
        p = {random.Next() >> below(32), random.Next() >> below(32)};
        if (below(10) == 0) p = {INT32_MIN, INT32_MAX};
      }
      const TPaintCoreFixedPoint* along = c.Pattern ? pattern.data() : nullptr;
      std::vector<TPush> plain(mask.size() + 1, {3, 3}), vectorOut = plain;
      TReach plainReach = c.Reach, vectorReach = c.Reach;
      WeighScalar(mask.data(), along, c.Opacity, c.Delta, c.Left, c.Y, c.Count, plain.data(), plainReach);
      vector(mask.data(), along, c.Opacity, c.Delta, c.Left, c.Y, c.Count, vectorOut.data(), vectorReach);
      for (std::size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(vectorOut[i].X, plain[i].X) << "pixel " << i;
        ASSERT_EQ(vectorOut[i].Y, plain[i].Y) << "pixel " << i;
      }
      ASSERT_EQ(vectorReach.Left, plainReach.Left);
      ASSERT_EQ(vectorReach.Top, plainReach.Top);
      ASSERT_EQ(vectorReach.Right, plainReach.Right);
      ASSERT_EQ(vectorReach.Bottom, plainReach.Bottom);
    }
  }
}

class PaintCoreWarpRowsTest : public TPaintCoreTest {};

// The vector pushes against the plain ones over a window of vectors up to the 32-bit ends:
// pushes to every fraction inside the window, across its edges and far beyond, unpushed and
// half-pushed pixels and runs of unpushed ones, sums beyond 32 bits either way, rows across
// the window and beside it.
TEST_F(PaintCoreWarpRowsTest, TheVectorPushesMatchThePlainOnesToTheBit) {
  const TPushProc vector = PushVector();
  if (vector == nullptr) GTEST_SKIP() << "no AVX2";
  TPaintCoreTiledVectorMap field;
  field.SetSize(300, 200);
  field.LoadVectors(40, 30, 140, 90);
  TRandom random{99};
  const auto below = [&random](int32_t n) { return (random.Next() & 0x7FFFFFFF) % n; };
  for (int32_t y = 30; y < 90; ++y)
    for (int32_t x = 40; x < 140; ++x) {
      const int32_t kind = below(6);
      TPaintCoreFixedPoint v{random.Next() >> below(31), random.Next() >> below(31)};
      if (kind == 0) v = {INT32_MAX, INT32_MIN};
      if (kind == 1) v = {};
      field.SetFixedVector(x, y, v);
    }
  struct TCase {
    int32_t Left, Y, Count;
  };
  const TCase cases[] = {{40, 30, 100}, {50, 60, 37}, {0, 89, 300}, {100, 10, 20}, {139, 45, 1}, {60, 50, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.Y << " from " << c.Left << ", " << c.Count << " pixels");
    for (int32_t round = 0; round < 100; ++round) {
      std::vector<TPush> pushes(std::size_t(c.Count));
      for (TPush& p : pushes) {
        const int32_t kind = below(12);
        // Mostly a few pixels either way, to every 1/65536.
        p = {int64_t(below(16 * 65536)) - 8 * 65536, int64_t(below(16 * 65536)) - 8 * 65536};
        if (kind == 0) p = {};
        if (kind == 1) p.X = 0;
        if (kind == 2) p.Y = 0;
        if (kind == 3) p = {int64_t(1) << 40, -(int64_t(1) << 40)};
        if (kind == 4) p = {int64_t(INT32_MAX) + below(3), int64_t(INT32_MIN) - below(3)};
        if (kind == 5) p = {int64_t(below(3)) * 65536 + 0x8000, 0x8000};
      }
      // Every fourth round leaves a run of pixels unpushed, as around a round dab.
      if (round % 4 == 3) std::fill(pushes.begin(), pushes.begin() + c.Count / 2, TPush{});
      std::vector<TPaintCoreFixedPoint> plain(pushes.size() + 1, {7, 7}), vectorOut = plain;
      PushScalar(field, c.Left, c.Y, pushes.data(), c.Count, plain.data());
      vector(field, c.Left, c.Y, pushes.data(), c.Count, vectorOut.data());
      for (std::size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(vectorOut[i], plain[i]) << "pixel " << i;
    }
  }
}

// The vector mapping against the plain one, row by row: vectors of every size up to the
// 32-bit ends with (0, 0), runs of them and half-zero ones among them, rows whose shifted
// destination wraps, sources beyond either end, counts that leave tails, a band that starts
// empty or not.
TEST(PaintCoreWarpRows, TheVectorMappingMatchesThePlainOneToTheBit) {
  struct TCase {
    int32_t Left, Y, Count;
    TPoint Last;
    TPaintCoreFixedPoint SrcTranslation;
    TRect Band;
  };
  const TCase cases[] = {
      {0, 0, 37, {100, 100}, {0, 0}, {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}},
      {1990, 1500, 64, {2047, 2047}, {0, 0}, {2000, 1490, 2010, 1600}},
      {-5, 3, 19, {50, 40}, {-3 * 65536 + 5, 7}, {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}},
      {32760, 32767, 9, {65535, 65535}, {0, 0}, {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}},
      {400, 7, 3, {4095, 4095}, {0x12345, -0x8000}, {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}},
      {0, 0, 0, {10, 10}, {0, 0}, {1, 2, 3, 4}},
  };
  const TMapping sample = Plain({0, 0});
  if (MapVector(sample) == nullptr) GTEST_SKIP() << "no AVX2";
  TRandom random{4242};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.Y << " from " << c.Left << ", " << c.Count << " pixels");
    const TMapping mapping = Plain(c.SrcTranslation);
    for (int32_t round = 0; round < 200; ++round) {
      std::vector<TPaintCoreFixedPoint> vectors(std::size_t(c.Count));
      for (int32_t i = 0; i < c.Count; ++i) {
        const int32_t kind = (random.Next() & 0x7FFFFFFF) % 9;
        const int32_t shift = 8 + (random.Next() & 0x7FFFFFFF) % 22;
        TPaintCoreFixedPoint& v = vectors[std::size_t(i)];
        v = {random.Next() >> shift, random.Next() >> shift};
        if (kind == 0) v = {};
        if (kind == 1) v.X = 0;
        if (kind == 2) v.Y = 0;
        if (kind == 3) v = {INT32_MIN, INT32_MAX};
        if (kind == 4) v = {INT32_MAX, -1};
      }
      // Every fourth round starts with a run of (0, 0), as around a round dab.
      if (round % 4 == 3) std::fill(vectors.begin(), vectors.begin() + c.Count / 2, TPaintCoreFixedPoint{});
      std::vector<TPoint> plain(vectors.size() + 1, {5, 5}), vector(vectors.size() + 1, {5, 5});
      TRect plainBand = c.Band, vectorBand = c.Band;
      MapScalar(mapping, c.Left, c.Y, vectors.data(), c.Count, c.Last, plain.data(), plainBand);
      MapVector(mapping)(mapping, c.Left, c.Y, vectors.data(), c.Count, c.Last, vector.data(), vectorBand);
      for (std::size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(vector[i].X, plain[i].X) << "pixel " << i;
        ASSERT_EQ(vector[i].Y, plain[i].Y) << "pixel " << i;
      }
      ASSERT_EQ(vectorBand, plainBand);
    }
  }
}

// The RGBA8 vector mix against the plain one over windows of opaque, clear and mixed alpha:
// every fraction, neighbours inside and across every edge of the window, pixels left alone
// and runs of them, odd and even counts. Pixels whose alpha comes to 0 keep their colour
// channels, so the rows start from busy contents.
TEST(PaintCoreWarpRows, TheRGBA8VectorMixMatchesThePlainOneToTheBit) {
  struct TCase {
    int32_t Width, Height, Count;
    int32_t AlphaKind;  // 0: random, 1: opaque, 2: clear, 3: mostly clear with a few faint
  };
  const TCase cases[] = {
      {40, 30, 301, 0}, {40, 30, 300, 1}, {17, 9, 255, 2}, {64, 64, 257, 3}, {2, 2, 33, 0}, {12, 5, 1, 0},
      {12, 5, 0, 0},
  };
  const TMixRGBA8Proc vector = MixRGBA8Vector();
  if (vector == nullptr) GTEST_SKIP() << "no AVX2";
  TRandom random{777};
  const auto below = [&random](int32_t n) { return (random.Next() & 0x7FFFFFFF) % n; };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height << ", alpha kind " << c.AlphaKind);
    const TRect area{100, 200, 100 + c.Width, 200 + c.Height};
    std::vector<TColorRGBA8> window(std::size_t(c.Width) * std::size_t(c.Height));
    for (TColorRGBA8& p : window) {
      p = {uint8_t(random.Next()), uint8_t(random.Next()), uint8_t(random.Next()), uint8_t(random.Next())};
      if (c.AlphaKind == 1) p.A = 255;
      if (c.AlphaKind == 2) p.A = 0;
      if (c.AlphaKind == 3) p.A = below(8) == 0 ? uint8_t(below(3)) : 0;
    }
    const TPaintCoreBufferView in{reinterpret_cast<const uint8_t*>(window.data()), c.Width, c.Height, 4,
                                  TZTKColorFormat::RGBA8};
    for (int32_t round = 0; round < 50; ++round) {
      std::vector<TPoint> source(std::size_t(c.Count));
      for (TPoint& s : source) {
        const int32_t kind = below(10);
        // Whole positions from two beyond the window's left and top to one beyond its right and
        // bottom edges: the last ones reach outside with their right or lower neighbours.
        s = {(area.Left - 2 + below(c.Width + 3)) * 256 + below(256),
             (area.Top - 2 + below(c.Height + 3)) * 256 + below(256)};
        if (kind == 0) s = {Unmoved, 0};
        if (kind == 1) s.X = (area.Right - 1) * 256 + below(256);
        if (kind == 2) s.Y = (area.Bottom - 1) * 256 + 255;
      }
      // Every fourth round starts with a run of pixels left alone, as around a round dab.
      if (round % 4 == 3) std::fill(source.begin(), source.begin() + c.Count / 2, TPoint{Unmoved, 0});
      std::vector<TColorRGBA8> plain(std::size_t(c.Count) + 1);
      for (TColorRGBA8& p : plain)
        p = {uint8_t(random.Next()), uint8_t(random.Next()), uint8_t(random.Next()), uint8_t(random.Next())};
      std::vector<TColorRGBA8> vectorOut = plain;
      MixScalar<TColorRGBA8>(in, area, source.data(), c.Count, plain.data());
      vector(in, area, source.data(), c.Count, vectorOut.data());
      ASSERT_EQ(std::memcmp(plain.data(), vectorOut.data(), plain.size() * sizeof(TColorRGBA8)), 0)
          << "round " << round;
    }
  }
}


// Neighbours of one alpha take a shorter way in the vector mix: every pair of fractions over
// opaque, translucent and clear windows of random colours, of neighbours one or two apart
// about the middle and about any level (whose mixes land on and near halves) and of black and
// white, each against the plain mix; the rows start from busy contents, which clear pixels
// keep.
TEST(PaintCoreWarpRows, TheRGBA8VectorMixOfOneAlphaMatchesThePlainOneToTheBit) {
  const TMixRGBA8Proc vector = MixRGBA8Vector();
  if (vector == nullptr) GTEST_SKIP() << "no AVX2";
  constexpr int32_t side = 16;
  const TRect area{30, 40, 30 + side, 40 + side};
  TRandom random{31337};
  const auto below = [&random](int32_t n) { return (random.Next() & 0x7FFFFFFF) % n; };
  int32_t level = 0;
  const auto colour = [&below, &level](int32_t kind) -> uint8_t {
    switch (kind) {
      case 0:
        return uint8_t(below(256));
      case 1:
        return uint8_t(127 + below(3));
      case 2:
        return below(2) == 0 ? 0 : 255;
      default:
        return uint8_t(level + below(3));
    }
  };
  for (int32_t round = 0; round < 12; ++round) {
    const int32_t kind = round % 4;
    const uint8_t alpha = round < 4 ? 255 : round < 8 ? uint8_t(1 + below(254)) : 0;
    level = below(254);
    SCOPED_TRACE(testing::Message() << "colour kind " << kind << ", alpha " << int32_t(alpha));
    std::vector<TColorRGBA8> window(std::size_t(side) * side);
    for (TColorRGBA8& p : window) p = {colour(kind), colour(kind), colour(kind), alpha};
    const TPaintCoreBufferView in{reinterpret_cast<const uint8_t*>(window.data()), side, side, 4,
                                  TZTKColorFormat::RGBA8};
    std::vector<TPoint> source(256 * 256);
    for (std::size_t f = 0; f < source.size(); ++f)
      source[f] = {(area.Left + below(side - 1)) * 256 + int32_t(f & 255),
                   (area.Top + below(side - 1)) * 256 + int32_t(f >> 8)};
    std::vector<TColorRGBA8> plain(source.size());
    for (TColorRGBA8& p : plain) p = {uint8_t(below(256)), uint8_t(below(256)), uint8_t(below(256)), 7};
    std::vector<TColorRGBA8> vectorOut = plain;
    MixScalar<TColorRGBA8>(in, area, source.data(), int32_t(source.size()), plain.data());
    vector(in, area, source.data(), int32_t(source.size()), vectorOut.data());
    for (std::size_t i = 0; i < plain.size(); ++i)
      ASSERT_EQ(std::memcmp(&plain[i], &vectorOut[i], sizeof(TColorRGBA8)), 0) << "fractions " << (i & 255) << ", "
                                                                                  << (i >> 8);
  }
}

}  // namespace
