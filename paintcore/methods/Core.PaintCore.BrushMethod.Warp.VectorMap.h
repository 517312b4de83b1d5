#pragma once
// Fields of displacement vectors for the warp brush: for every pixel, how far (16.16 pixels)
// its colour is to be fetched from; (0, 0) is no displacement. A dense map holds one dab's
// pattern; a tiled map covers a whole layer in engine tiles that cost memory only where a
// stroke has been (a tile is created, zero-filled, when first read or written) and works on
// a loaded window of vectors around the current dab. Both are used by the stroke's thread
// alone.

#include "engine/base/ZTK.Types.h"
#include "paintcore/Core.PaintCore.Types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <emmintrin.h>
#include <memory>
#include <vector>

class TZTKTileManager;

using TPaintCoreArrayOfFixedVector = std::vector<TPaintCoreFixedPoint>;

// The nearest whole number, halves to even, of a value well inside +-2^51 (NaN stays NaN):
// adding and taking away 1.5 x 2^52 rounds in the FPU's default mode (the build allows no
// fused or reordered arithmetic), without the library call of the general rounding. For the
// warp's per-pixel arithmetic, whose ranges are known.
inline double PaintCoreWarpNearest(double v) {
  constexpr double shift = 6755399441055744.0;
  return (v + shift) - shift;
}

class TPaintCoreVectorMap {
public:
  TPaintCoreVectorMap() = default;

  // Reallocated and zeroed only when the size changes; a side of 0 or less leaves it empty.
  void SetSize(int32_t width, int32_t height);
  void Clear();
  TRect BoundsRect() const { return {0, 0, FWidth, FHeight}; }

  // Unchecked: 0 <= x < Width, 0 <= y < Height.
  const TPaintCoreFixedPoint& GetFixedVector(int32_t x, int32_t y) const {
    return FVectors[std::size_t(x) + std::size_t(y) * std::size_t(FWidth)];
  }
  void SetFixedVector(int32_t x, int32_t y, const TPaintCoreFixedPoint& v) {
    FVectors[std::size_t(x) + std::size_t(y) * std::size_t(FWidth)] = v;
  }
  // (0, 0) outside the map.
  TPaintCoreFixedPoint GetFixedVectorS(int32_t x, int32_t y) const;

  const TPaintCoreArrayOfFixedVector& Vectors() const { return FVectors; }
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }

private:
  int32_t FHeight = 0;
  int32_t FWidth = 0;
  TPaintCoreArrayOfFixedVector FVectors;
};

class TPaintCoreTiledVectorMap {
public:
  TPaintCoreTiledVectorMap();
  ~TPaintCoreTiledVectorMap();
  TPaintCoreTiledVectorMap(const TPaintCoreTiledVectorMap&) = delete;
  TPaintCoreTiledVectorMap& operator=(const TPaintCoreTiledVectorMap&) = delete;

  // A new, all-zero map of the size (none when a side is 0 or less); the old contents and
  // the window are dropped.
  void SetSize(int32_t width, int32_t height);
  // Replaces the window by the vectors of x1 <= x < x2, y1 <= y < y2 (map coordinates, inside
  // the map); an empty rectangle leaves no window. Nothing without a map.
  void LoadVectors(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // LoadVectors of the rectangle cut to the map, but never the map's last column and last
  // row: their vectors stay zero, so the layer's last column and row are never displaced.
  void LoadVectorsS(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Writes the part of the window inside area back into the map: a caller that changed only
  // that part saves writing the rest.
  void FlushVectors(const TRect& area);

  // Unchecked: (x, y) inside the window.
  const TPaintCoreFixedPoint& GetFixedVector(int32_t x, int32_t y) const { return FVectors[Index(x, y)]; }
  void SetFixedVector(int32_t x, int32_t y, const TPaintCoreFixedPoint& v) { FVectors[Index(x, y)] = v; }
  // Unchecked: count vectors from (x, y) on, all inside the window.
  void SetFixedVectors(int32_t x, int32_t y, const TPaintCoreFixedPoint* v, int32_t count) {
    std::copy(v, v + count, FVectors.begin() + std::ptrdiff_t(Index(x, y)));
  }
  // (0, 0) outside the window; a write there is ignored.
  TPaintCoreFixedPoint GetFixedVectorS(int32_t x, int32_t y) const {
    const TRect& a = FVectorsArea;
    if (x < a.Left || y < a.Top || x >= a.Right || y >= a.Bottom) return {};
    return GetFixedVector(x, y);
  }
  void SetFixedVectorS(int32_t x, int32_t y, const TPaintCoreFixedPoint& v);
  // The vector at a 16.16 position, interpolated bilinearly between the four around it
  // (each step rounded, halves to even). Inline for the common case of all four inside the
  // window: the warp asks it for every pushed pixel of a dab.
  TPaintCoreFixedPoint GetFixedVectorXS(int64_t x, int64_t y) const {
    const int64_t x0 = x >> 16, y0 = y >> 16;
    const TRect& a = FVectorsArea;
    if (x0 < a.Left || y0 < a.Top || x0 >= int64_t(a.Right) - 1 || y0 >= int64_t(a.Bottom) - 1)
      return GetFixedVectorXSAtEdge(x, y);
    const TPaintCoreFixedPoint* p = &FVectors[Index(int32_t(x0), int32_t(y0))];
    const auto stride = std::size_t(a.Width());
    return Interpolate(p[0], p[1], p[stride], p[stride + 1], x & 0xFFFF, y & 0xFFFF);
  }

  const TPaintCoreArrayOfFixedVector& Vectors() const { return FVectors; }
  const TRect& VectorsArea() const { return FVectorsArea; }
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  // The tiles that hold vectors, for measuring; null without a map.
  TZTKTileManager* TileManager() const { return FTileManager.get(); }

private:
  // GetFixedVectorXS where a neighbour may lie outside the window (and counts as (0, 0)).
  TPaintCoreFixedPoint GetFixedVectorXSAtEdge(int64_t x, int64_t y) const;
  // The bilinear mix of a (top left), b, c and d at the fractions fx, fy of 1/65536: X and Y
  // in the two double lanes, each through the same steps as a single value would take.
  static TPaintCoreFixedPoint Interpolate(const TPaintCoreFixedPoint& a, const TPaintCoreFixedPoint& b,
                                          const TPaintCoreFixedPoint& c, const TPaintCoreFixedPoint& d, int64_t fx,
                                          int64_t fy) {
    const __m128d shift = _mm_set1_pd(6755399441055744.0);
    const auto nearest = [shift](__m128d v) { return _mm_sub_pd(_mm_add_pd(v, shift), shift); };
    const auto load = [](const TPaintCoreFixedPoint& v) {
      return _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&v)));
    };
    const __m128d wx = _mm_set1_pd(double(fx) / 65536.0), wy = _mm_set1_pd(double(fy) / 65536.0);
    const __m128d va = load(a), vb = load(b), vc = load(c), vd = load(d);
    // Differences of two 32-bit values are exact in double, as the 64-bit integer ones are.
    const __m128d top = nearest(_mm_add_pd(va, _mm_mul_pd(_mm_sub_pd(vb, va), wx)));
    const __m128d bottom = nearest(_mm_add_pd(vc, _mm_mul_pd(_mm_sub_pd(vd, vc), wx)));
    const __m128i mixed = _mm_cvttpd_epi32(nearest(_mm_add_pd(top, _mm_mul_pd(_mm_sub_pd(bottom, top), wy))));
    TPaintCoreFixedPoint out;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&out), mixed);
    return out;
  }
  std::size_t Index(int32_t x, int32_t y) const {
    return std::size_t(x - FVectorsArea.Left) + std::size_t(y - FVectorsArea.Top) * std::size_t(FVectorsArea.Width());
  }
  void ReleaseWindow();

  int32_t FHeight = 0;
  int32_t FWidth = 0;
  std::unique_ptr<TZTKTileManager> FTileManager;
  TPaintCoreArrayOfFixedVector FVectors;
  TRect FVectorsArea;
};
