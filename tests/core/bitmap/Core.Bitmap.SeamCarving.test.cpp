#include "core/bitmap/Core.Bitmap.SeamCarving.Carver.h"

#include "core/base/Core.Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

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

// The work image of the removal, kept the plain way: luminance and energy rows that shrink
// by one pixel per seam, the energies next to each seam computed again from scratch.
class TReferenceWork {
public:
  TReferenceWork(TBufferMap& src, TZTKColorFormat format, TSeamsDirection direction) {
    const bool horizontal = direction == TSeamsDirection::Horizontal;
    FHeight = horizontal ? src.Height() : src.Width();
    const int width = horizontal ? src.Width() : src.Height();
    FLum.assign(FHeight, std::vector<int>(width));
    for (int y = 0; y < FHeight; ++y)
      for (int x = 0; x < width; ++x) {
        const int index = horizontal ? y * src.Width() + x : x * src.Width() + y;
        FLum[y][x] = SeamLuminance(format, src.GetValue(index));
      }
    FEnergy.assign(FHeight, std::vector<int>(width));
    for (int y = 0; y < FHeight; ++y)
      for (int x = 0; x < width; ++x) FEnergy[y][x] = Energy(x, y);
  }

  int Width() const { return int(FLum[0].size()); }

  // The least energy of any 8-connected top-to-bottom path.
  int64_t LeastPathEnergy() const {
    std::vector<int64_t> below(FEnergy.back().begin(), FEnergy.back().end());
    for (int y = FHeight - 2; y >= 0; --y) {
      std::vector<int64_t> row(Width());
      for (int x = 0; x < Width(); ++x) {
        int64_t least = below[x];
        if (x > 0) least = std::min(least, below[x - 1]);
        if (x + 1 < Width()) least = std::min(least, below[x + 1]);
        row[x] = FEnergy[y][x] + least;
      }
      below = std::move(row);
    }
    return *std::min_element(below.begin(), below.end());
  }

  int64_t PathEnergy(const std::vector<int>& path) const {
    int64_t sum = 0;
    for (int y = 0; y < FHeight; ++y) sum += FEnergy[y][path[y]];
    return sum;
  }

  // Takes the path's pixels out, then refreshes the energies in the two columns at the seam
  // of the rows around it; the new last column keeps its energy.
  void Remove(const std::vector<int>& path) {
    for (int y = 0; y < FHeight; ++y) {
      FLum[y].erase(FLum[y].begin() + path[y]);
      FEnergy[y].erase(FEnergy[y].begin() + path[y]);
    }
    for (int y = 0; y < FHeight; ++y)
      for (int p = path[y] - 1; p <= path[y]; ++p)
        for (int row = y - 1; row <= y + 1; ++row)
          if (p >= 0 && p < Width() - 1 && row >= 0 && row < FHeight) FEnergy[row][p] = Energy(p, row);
  }

private:
  // Sobel over the luminance, neighbours outside the image adding nothing; the square root in
  // single precision, rounded halves to even.
  int Energy(int x, int y) const {
    int gx = 0, gy = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int u = x + dx, v = y + dy;
        if (u < 0 || u >= Width() || v < 0 || v >= FHeight) continue;
        const int weight = (dx == 0 || dy == 0) ? 2 : 1;
        gy += dy * weight * FLum[v][u];
        gx -= dx * weight * FLum[v][u];
      }
    return int(std::nearbyint(std::sqrt(float(gx * gx + gy * gy))));
  }

  int FHeight;
  std::vector<std::vector<int>> FLum;
  std::vector<std::vector<int>> FEnergy;
};

// The work column of seam k in each work row, counted among the pixels still there.
std::vector<int> SeamPath(const TSeams& s, int k) {
  std::vector<int> path(s.OrigHeight(), -1);
  for (int y = 0; y < s.OrigHeight(); ++y) {
    int column = 0;
    for (int x = 0; x < s.OrigWidth(); ++x) {
      const int n = s.Data().Data()[y * s.OrigWidth() + x];
      if (n == k) {
        path[y] = column;
        break;
      }
      if (n > k) ++column;
    }
  }
  return path;
}

// Each of the first `checked` seams, replayed on the reference work image, is an 8-connected
// path whose energy is the least of any such path at its turn.
void ExpectLeastEnergySeams(TBufferMap& src, TZTKColorFormat format, const TSeams& s, int checked) {
  TReferenceWork work(src, format, s.Direction());
  for (int k = 1; k <= checked; ++k) {
    const std::vector<int> path = SeamPath(s, k);
    for (int y = 0; y < s.OrigHeight(); ++y) {
      ASSERT_GE(path[y], 0) << "seam " << k << " misses row " << y;
      if (y > 0) {
        ASSERT_LE(std::abs(path[y] - path[y - 1]), 1) << "seam " << k << " breaks at row " << y;
      }
    }
    ASSERT_EQ(work.PathEnergy(path), work.LeastPathEnergy()) << "seam " << k;
    work.Remove(path);
  }
}

// Pixel i of work row y of a source map.
uint8_t* WorkPixel(TBufferMap& m, TSeamsDirection direction, int y, int i) {
  return direction == TSeamsDirection::Horizontal ? m.GetValue(y * m.Width() + i) : m.GetValue(i * m.Width() + y);
}

// Every work row of dst is the source row without the pixels of seams 1 .. -d (d < 0), or
// with a blend of each pixel of seams 1 .. d and its successor inserted after it (d > 0).
void ExpectCarved(TBufferMap& src, TBufferMap& dst, TZTKColorFormat format, const TSeams& s) {
  const bool horizontal = s.Direction() == TSeamsDirection::Horizontal;
  const int w = s.OrigWidth();
  const int d = std::min((horizontal ? dst.Width() : dst.Height()) - w, s.Computed());
  for (int y = 0; y < s.OrigHeight(); ++y) {
    std::vector<uint8_t> expected;
    for (int x = 0; x < w; ++x) {
      const int n = s.Data().Data()[y * w + x];
      const uint8_t* pixel = WorkPixel(src, s.Direction(), y, x);
      if (d < 0 && n <= -d) continue;
      expected.insert(expected.end(), pixel, pixel + src.Bpp);
      if (d > 0 && n <= d) {
        uint8_t blend[8];
        SeamBlend(format, pixel, x + 1 < w ? WorkPixel(src, s.Direction(), y, x + 1) : pixel, blend);
        expected.insert(expected.end(), blend, blend + src.Bpp);
      }
    }
    std::vector<uint8_t> actual;
    for (int i = 0; i < w + d; ++i) {
      const uint8_t* pixel = WorkPixel(dst, s.Direction(), y, i);
      actual.insert(actual.end(), pixel, pixel + dst.Bpp);
    }
    ASSERT_EQ(actual, expected) << "work row " << y;
  }
}

struct TOracleCase {
  const char* name;
  int width, height;
  TSeamsDirection direction;
  int newExtent;
  // How many seams, from the first, the reference replays; the rest only carve.
  int checkedSeams;
};

void ExpectOracle(const TOracleCase& c) {
  SCOPED_TRACE(c.name);
  TBufferMap src(c.width, c.height, 4);
  MixedPicture(src, 21);
  TSeams s(src, TZTKColorFormat::RGBA8, c.direction);
  s.Calculate(nullptr);
  ExpectPermutations(s);
  ExpectLeastEnergySeams(src, TZTKColorFormat::RGBA8, s, c.checkedSeams);
  const bool horizontal = c.direction == TSeamsDirection::Horizontal;
  TBufferMap dst(horizontal ? c.newExtent : c.width, horizontal ? c.height : c.newExtent, 4);
  TSeamCarver::Carve(src, dst, TZTKColorFormat::RGBA8, s, nullptr);
  ExpectCarved(src, dst, TZTKColorFormat::RGBA8, s);
}

}  // namespace

TEST(TSeamCarver, MixedPicturesCarveAlongLeastEnergySeams) {
  const TOracleCase cases[] = {
      {"narrower", 211, 67, TSeamsDirection::Horizontal, 150, 211},
      {"wider", 97, 41, TSeamsDirection::Horizontal, 130, 97},
      {"lower", 45, 233, TSeamsDirection::Vertical, 120, 233},
      {"two columns", 2, 19, TSeamsDirection::Horizontal, 1, 2},
      {"three rows, higher", 53, 3, TSeamsDirection::Vertical, 5, 3},
      {"large and narrower", 640, 300, TSeamsDirection::Horizontal, 411, 12},
  };
  for (const TOracleCase& c : cases) ExpectOracle(c);
}

// The first seams of a work image of over two million pixels are removed by bands of rows
// on the thread pool.
TEST(TSeamCarver, AParallelRemovalFollowsLeastEnergySeams) {
  ExpectOracle({"tall", 210, 10500, TSeamsDirection::Horizontal, 150, 3});
}
