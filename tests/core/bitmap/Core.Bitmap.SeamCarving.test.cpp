#include "core/bitmap/Core.Bitmap.SeamCarving.Carver.h"

#include "core/Core.Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>

namespace {

// A pixel map over a packed buffer, standing in for the bitmap proxy.
class TBufferMap : public TBaseTiledMap {
public:
  TBufferMap(int w, int h, int bpp) : TBaseTiledMap(w, h), Bpp(bpp), Bytes(size_t(w) * h * bpp) {}
  uint8_t* GetValue(int32_t i) override { return &Bytes[size_t(i) * Bpp]; }
  void SetValue(int32_t i, uint8_t* v) override { std::memcpy(GetValue(i), v, Bpp); }
  int Bpp;
  std::vector<uint8_t> Bytes;
};

void Randomise(TBufferMap& m, unsigned seed) {
  std::mt19937 rng(seed);
  for (auto& b : m.Bytes) b = static_cast<uint8_t>(rng() % 256);
}

void ExpectPermutations(const TSeams& s) {
  const int w = s.OrigWidth();
  for (int y = 0; y < s.OrigHeight(); ++y) {
    std::vector<int16_t> row(s.Data().Data() + y * w, s.Data().Data() + (y + 1) * w);
    std::sort(row.begin(), row.end());
    std::vector<int16_t> expected(w);
    std::iota(expected.begin(), expected.end(), 1);
    ASSERT_EQ(row, expected) << "row " << y;
  }
}

}  // namespace

TEST(TSeams, UniformImageNumbersEveryRowAsAPermutation) {
  TBufferMap m(23, 9, 1);
  std::fill(m.Bytes.begin(), m.Bytes.end(), 128);
  TSeams s(m, TZTKColorFormat::Gray8, TSeamsDirection::Horizontal);
  std::vector<int> reported;
  s.Calculate([&](uint8_t p) { reported.push_back(p); });
  EXPECT_EQ(s.Computed(), 23);
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), 100);
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  ExpectPermutations(s);
}

TEST(TSeams, SeamsAreConnectedPaths) {
  TBufferMap m(31, 17, 1);
  Randomise(m, 5);
  TSeams s(m, TZTKColorFormat::Gray8, TSeamsDirection::Horizontal);
  s.Calculate(nullptr);
  ExpectPermutations(s);
  // A seam removed from the remaining pixels moves at most one remaining column per row.
  for (int k = 1; k <= 31; ++k) {
    int prev = -1;
    for (int y = 0; y < 17; ++y) {
      int col = 0;
      for (int x = 0; x < 31; ++x) {
        const int n = s.Data().Data()[y * 31 + x];
        if (n == k) break;
        if (n > k) ++col;
      }
      if (prev >= 0) {
        ASSERT_LE(std::abs(col - prev), 1) << "seam " << k << " row " << y;
      }
      prev = col;
    }
  }
}

TEST(TSeams, VerticalWorksOnTheTranspose) {
  TBufferMap m(12, 20, 1);
  Randomise(m, 9);
  TSeams s(m, TZTKColorFormat::Gray8, TSeamsDirection::Vertical);
  EXPECT_EQ(s.OrigWidth(), 20);
  EXPECT_EQ(s.OrigHeight(), 12);
  s.Calculate(nullptr);
  ExpectPermutations(s);
}

TEST(TSeams, RefusesWorkWidthsBeyondSixteenBitNumbers) {
  TBufferMap wide(32768, 1, 1);
  EXPECT_THROW(TSeams(wide, TZTKColorFormat::Gray8, TSeamsDirection::Horizontal), EVelmiraError);
  EXPECT_NO_THROW(TSeams(wide, TZTKColorFormat::Gray8, TSeamsDirection::Vertical));
  EXPECT_EQ(TSeams::TempBpp(), 9);
}

TEST(SeamLuminance, ByFormat) {
  const uint8_t rgb[] = {10, 20, 30};
  EXPECT_EQ(SeamLuminance(TZTKColorFormat::RGB8, rgb), (61 * 30 + 174 * 20 + 21 * 10) >> 8);
  const uint8_t clear[] = {10, 20, 30, 0};
  EXPECT_EQ(SeamLuminance(TZTKColorFormat::RGBA8, clear), 0);
  const uint16_t gray16 = 16384;
  EXPECT_EQ(SeamLuminance(TZTKColorFormat::Gray16, reinterpret_cast<const uint8_t*>(&gray16)), 128);
  const uint16_t white16[] = {32768, 32768, 32768};
  EXPECT_EQ(SeamLuminance(TZTKColorFormat::RGB16, reinterpret_cast<const uint8_t*>(white16)), 255);
  EXPECT_EQ(SeamLuminance(TZTKColorFormat::Impasto8, rgb), 0);
}

TEST(SeamBlend, Rgba8AndGray) {
  const uint8_t opaque[] = {10, 20, 30, 255}, clear[] = {200, 200, 200, 0};
  uint8_t out[4];
  SeamBlend(TZTKColorFormat::RGBA8, opaque, clear, out);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 4), std::vector<uint8_t>(opaque, opaque + 4));
  SeamBlend(TZTKColorFormat::RGBA8, clear, opaque, out);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{10, 20, 30, 127}));
  const uint8_t a = 10, b = 21;
  SeamBlend(TZTKColorFormat::Gray8, &a, &b, out);
  EXPECT_EQ(out[0], 15);
  const uint8_t half[] = {0, 0, 0, 128}, full[] = {255, 255, 255, 255};
  SeamBlend(TZTKColorFormat::RGBA8, half, full, out);
  EXPECT_GT(out[3], 128);
  EXPECT_GT(out[0], 128);  // the more opaque neighbour weighs more
}

namespace {

struct TCarveCase { const char* name; int newWidth; };

}  // namespace

TEST(TSeamCarver, ShrinkKeepsPixelsAboveTheCutInOrder) {
  TBufferMap src(100, 6, 1);
  Randomise(src, 11);
  TSeams s(src, TZTKColorFormat::Gray8, TSeamsDirection::Horizontal);
  s.Calculate(nullptr);
  TBufferMap dst(60, 6, 1);
  TSeamCarver::Carve(src, dst, TZTKColorFormat::Gray8, s, nullptr);
  for (int y = 0; y < 6; ++y) {
    std::vector<uint8_t> kept;
    for (int x = 0; x < 100; ++x)
      if (s.Data().Data()[y * 100 + x] > 40) kept.push_back(src.Bytes[y * 100 + x]);
    ASSERT_EQ(kept, std::vector<uint8_t>(&dst.Bytes[y * 60], &dst.Bytes[(y + 1) * 60])) << y;
  }
}

TEST(TSeamCarver, EnlargeInsertsBesideTheFirstSeams) {
  TBufferMap src(100, 4, 1);
  Randomise(src, 12);
  TSeams s(src, TZTKColorFormat::Gray8, TSeamsDirection::Horizontal);
  s.Calculate(nullptr);
  for (const TCarveCase& c : {TCarveCase{"by 30", 130}, TCarveCase{"beyond the seam count", 250}}) {
    SCOPED_TRACE(c.name);
    TBufferMap dst(c.newWidth, 4, 1);
    std::fill(dst.Bytes.begin(), dst.Bytes.end(), 77);
    const int d = std::min(c.newWidth - 100, 100);
    TSeamCarver::Carve(src, dst, TZTKColorFormat::Gray8, s, nullptr);
    for (int y = 0; y < 4; ++y) {
      int o = 0;
      for (int x = 0; x < 100; ++x) {
        const uint8_t v = src.Bytes[y * 100 + x];
        ASSERT_EQ(dst.Bytes[y * c.newWidth + o++], v);
        const int n = s.Data().Data()[y * 100 + x];
        if (n >= 1 && n <= d) {
          const uint8_t next = x + 1 < 100 ? src.Bytes[y * 100 + x + 1] : v;
          ASSERT_EQ(dst.Bytes[y * c.newWidth + o++], (v + next) / 2);
        }
      }
      ASSERT_EQ(o, 100 + d);
      for (; o < c.newWidth; ++o) ASSERT_EQ(dst.Bytes[y * c.newWidth + o], 77);
    }
  }
}

TEST(TSeamCarver, RowsCarveTheHeight) {
  TBufferMap src(7, 40, 1);
  Randomise(src, 13);
  TSeams s(src, TZTKColorFormat::Gray8, TSeamsDirection::Vertical);
  s.Calculate(nullptr);
  TBufferMap dst(7, 25, 1);
  std::vector<int> reported;
  TSeamCarver::Carve(src, dst, TZTKColorFormat::Gray8, s, [&](uint8_t p) { reported.push_back(p); });
  EXPECT_EQ(reported, (std::vector<int>{14, 29, 43, 57, 71, 86, 100}));  // one step per work row
  for (int x = 0; x < 7; ++x) {
    std::vector<uint8_t> kept, got;
    for (int y = 0; y < 40; ++y)
      if (s.Data().Data()[x * 40 + y] > 15) kept.push_back(src.Bytes[y * 7 + x]);
    for (int y = 0; y < 25; ++y) got.push_back(dst.Bytes[y * 7 + x]);
    ASSERT_EQ(kept, got) << x;
  }
}

namespace {

// FNV-1a over bytes: a compact fingerprint of seam numbers and carved pixels.
uint64_t Fingerprint(const void* data, size_t size, uint64_t h = 14695981039346656037ull) {
  const auto* b = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ b[i]) * 1099511628211ull;
  return h;
}

// Noise, flat patches (whose equal energies exercise the tie-breaking), soft gradients and
// transparent areas in one picture.
void MixedPicture(TBufferMap& m, unsigned seed) {
  std::mt19937 rng(seed);
  for (int y = 0; y < m.Height(); ++y)
    for (int x = 0; x < m.Width(); ++x) {
      uint8_t* px = m.GetValue(y * m.Width() + x);
      const int region = (x / 23 + y / 17) % 4;
      for (int c = 0; c < 3; ++c)
        px[c] = region == 0   ? 90
                : region == 1 ? static_cast<uint8_t>(x * (c + 1) + y)
                              : static_cast<uint8_t>(rng());
      px[3] = region == 3 && (rng() & 1) ? 0 : 255;
    }
}

struct TPinnedCase {
  const char* name;
  int width, height;
  TSeamsDirection direction;
  int newExtent;
  uint64_t seams, carved;
};

// The seam order and the carve of a mixed picture match the fingerprints, which the
// straightforward calculation (full energy and cumulative maps for every seam) gave.
void ExpectPinned(const TPinnedCase& c) {
  SCOPED_TRACE(c.name);
  TBufferMap src(c.width, c.height, 4);
  MixedPicture(src, 21);
  TSeams s(src, TZTKColorFormat::RGBA8, c.direction);
  s.Calculate(nullptr);
  const bool horizontal = c.direction == TSeamsDirection::Horizontal;
  TBufferMap dst(horizontal ? c.newExtent : c.width, horizontal ? c.height : c.newExtent, 4);
  TSeamCarver::Carve(src, dst, TZTKColorFormat::RGBA8, s, nullptr);
  EXPECT_EQ(Fingerprint(s.Data().Data(), size_t(c.width) * c.height * sizeof(int16_t)), c.seams);
  EXPECT_EQ(Fingerprint(dst.Bytes.data(), dst.Bytes.size()), c.carved);
}

}  // namespace

TEST(TSeamCarver, PinnedResultsOfMixedPictures) {
  const TPinnedCase cases[] = {
      {"narrower", 211, 67, TSeamsDirection::Horizontal, 150, 8300373206354954477ull, 15348194243232121550ull},
      {"wider", 211, 67, TSeamsDirection::Horizontal, 260, 8300373206354954477ull, 17950724901112994727ull},
      {"lower", 45, 233, TSeamsDirection::Vertical, 120, 5279636351013764212ull, 8434625889689248306ull},
      {"large and narrower", 640, 300, TSeamsDirection::Horizontal, 411, 17800447150923223117ull,
       13121624164257846653ull},
      {"two columns", 2, 19, TSeamsDirection::Horizontal, 1, 7552696733535413534ull, 5904485168821025399ull},
      {"three rows, higher", 53, 3, TSeamsDirection::Vertical, 5, 18378897844815806645ull,
       17046046885019919302ull},
      {"wide", 1030, 520, TSeamsDirection::Horizontal, 1000, 896219739936002421ull, 13350401177772048982ull},
  };
  for (const TPinnedCase& c : cases) ExpectPinned(c);
}

// The first seams of a work image of over two million pixels are removed by bands of rows
// on the thread pool.
TEST(TSeamCarver, PinnedResultsOfAParallelRemoval) {
  ExpectPinned({"tall", 210, 10500, TSeamsDirection::Horizontal, 150, 6710400577324283613ull, 9867497202878787582ull});
}
