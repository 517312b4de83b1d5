#include "paintcore/Core.PaintCore.BilinearRowGray16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Two source rows of every kind of value (0, full scale, past it up to 65535, noise), columns
// stepping forwards, backwards and standing, fractions at both ends, and stretches of every
// length up to 40, so that the vector routine's tail takes each length below eight.
struct TRowCase {
  std::vector<uint16_t> Top, Bottom;
  std::vector<int32_t> Index, Frac;
};

TRowCase Rows() {
  TRowCase c;
  uint32_t seed = 99;
  const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int32_t i = 0; i < 300; ++i) {
    const uint32_t kind = next() >> 29;
    const auto value = [&](uint32_t r) -> uint16_t {
      switch (kind) {
        case 0: return 0;
        case 1: return 32768;
        case 2: return 65535;
        case 3: return uint16_t(32768 + (r >> 17));
        default: return uint16_t(r >> 16);
      }
    };
    c.Top.push_back(value(next()));
    c.Bottom.push_back(value(next()));
  }
  for (int32_t k = 0; k < 299 * 3; ++k) {
    const uint32_t r = next();
    c.Index.push_back(k < 299 ? k : k < 598 ? 298 - (k - 299) : int32_t(r % 299));
    const uint32_t f = r >> 16;
    c.Frac.push_back(k % 7 == 0 ? 0 : k % 7 == 1 ? 65535 : int32_t(f));
  }
  return c;
}

// The vector routines of this CPU.
std::vector<PaintCoreBilinearRowGray16::TRowProc> BilinearRowVectorRoutines() {
  std::vector<PaintCoreBilinearRowGray16::TRowProc> routines;
  for (const auto routine : {PaintCoreBilinearRowGray16::Vector(), PaintCoreBilinearRowGray16::VectorAVX512()})
    if (routine != nullptr) routines.push_back(routine);
  return routines;
}

void ExpectBilinearRowMatchesScalar(PaintCoreBilinearRowGray16::TRowProc vector, const TRowCase& c, uint32_t fv,
                               int32_t first, int32_t count) {
  std::vector<uint16_t> expected(std::size_t(count) + 1, 0xABCD), actual = expected;
  PaintCoreBilinearRowGray16::Scalar(c.Top.data(), c.Bottom.data(), c.Index.data() + first, c.Frac.data() + first, fv,
                                     expected.data(), count);
  // Rows in blocks of their own size, so that the address sanitizer sees a read past them.
  const auto exact = [](const std::vector<uint16_t>& row) {
    auto copy = std::make_unique<uint16_t[]>(row.size());
    std::copy(row.begin(), row.end(), copy.get());
    return copy;
  };
  const auto top = exact(c.Top), bottom = exact(c.Bottom);
  vector(top.get(), bottom.get(), c.Index.data() + first, c.Frac.data() + first, fv, actual.data(), count);
  ASSERT_EQ(actual, expected) << "fv " << fv << " from " << first << " count " << count;
}

TEST(PaintCoreBilinearRowGray16, VectorRoutinesMatchTheScalarOne) {
  const auto routines = BilinearRowVectorRoutines();
  if (routines.empty()) GTEST_SKIP() << "no vector routine on this CPU";
  const TRowCase c = Rows();
  const int32_t total = int32_t(c.Index.size());
  for (const auto vector : routines)
    for (const uint32_t fv : {0u, 1u, 12345u, 32768u, 65535u})
      for (int32_t first = 0; first < total; first += 41)
        for (const int32_t count : {0, 1, 7, 8, 9, 15, 16, 17, 31, 33, 40})
          ExpectBilinearRowMatchesScalar(vector, c, fv, first, std::min(count, total - first));
  // One long stretch through the chosen routine.
  std::vector<uint16_t> expected(static_cast<std::size_t>(total)), actual = expected;
  PaintCoreBilinearRowGray16::Scalar(c.Top.data(), c.Bottom.data(), c.Index.data(), c.Frac.data(), 777,
                                     expected.data(), total);
  PaintCoreBilinearRowGray16::Row(c.Top.data(), c.Bottom.data(), c.Index.data(), c.Frac.data(), 777, actual.data(),
                                  total);
  EXPECT_EQ(actual, expected);
}

// The columns of a scale, stepping 0.3 to 4.5 source pixels a column (enlarging and shrinking,
// so that sixteen columns span a few pixels, nearly 64 or more), on rows of odd widths whose
// last pixel is the last pair's neighbour: every routine reads within the rows and gives the
// scalar routine's pixels, whole rows and short ends.
TEST(PaintCoreBilinearRowGray16, VectorRoutinesMatchTheScalarOneOverScaleSteps) {
  const auto routines = BilinearRowVectorRoutines();
  if (routines.empty()) GTEST_SKIP() << "no vector routine on this CPU";
  const TRowCase noise = Rows();
  for (const int64_t step : {19661, 65536, 65537, 131072, 200000, 262000, 275000, 294912})
    for (const int32_t columns : {5, 16, 17, 33, 101}) {
      TRowCase c;
      int64_t u = 12345;
      for (int32_t k = 0; k < columns; ++k, u += step) {
        c.Index.push_back(int32_t(u >> 16));
        c.Frac.push_back(int32_t(u & 0xFFFF));
      }
      const std::size_t width = std::size_t(c.Index.back()) + 2;
      for (std::size_t i = 0; i < width; ++i) {
        c.Top.push_back(noise.Top[i % noise.Top.size()]);
        c.Bottom.push_back(noise.Bottom[(i * 7) % noise.Bottom.size()]);
      }
      for (const auto vector : routines)
        for (const uint32_t fv : {0u, 40000u, 65535u})
          for (const int32_t first : {0, 1, columns / 2}) ExpectBilinearRowMatchesScalar(vector, c, fv, first, columns - first);
    }
}

TEST(PaintCoreBilinearRowGray16, ScalarRoutineInterpolatesAndClamps) {
  const uint16_t top[] = {0, 32768, 65535}, bottom[] = {32768, 0, 65535};
  const int32_t index[] = {0, 0, 0, 1, 1};
  const int32_t frac[] = {0, 32768, 65535, 0, 65535};
  uint16_t out[5];
  PaintCoreBilinearRowGray16::Scalar(top, bottom, index, frac, 0, out, 5);
  EXPECT_EQ(std::vector<uint16_t>(out, out + 5), (std::vector<uint16_t>{0, 16384, 32767, 32768, 32768}));
  PaintCoreBilinearRowGray16::Scalar(top, bottom, index, frac, 32768, out, 5);
  EXPECT_EQ(std::vector<uint16_t>(out, out + 5), (std::vector<uint16_t>{16384, 16384, 16383, 16384, 32768}));
}

}  // namespace
