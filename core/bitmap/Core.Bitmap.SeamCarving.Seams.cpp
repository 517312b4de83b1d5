#include "core/bitmap/Core.Bitmap.SeamCarving.Seams.h"

#include "core/base/Core.Exception.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <xmmintrin.h>

namespace {

// Columns Lo ... Hi of a row; empty when Lo > Hi.
struct TSpan {
  int32_t Lo, Hi;
  bool Empty() const { return Lo > Hi; }
  TSpan Hull(TSpan o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(Lo, o.Lo), std::max(Hi, o.Hi)};
  }
  TSpan Clip(int32_t lo, int32_t hi) const { return {std::max(Lo, lo), std::min(Hi, hi)}; }
};

constexpr TSpan NoSpan{0, -1};

// Rows removed by one task, and the work image area from which the removal runs on the pool.
constexpr int32_t RemoveBand = 64;
constexpr int64_t ParallelRemoveArea = 1 << 21;

struct TFreeBlock {
  void operator()(uint8_t* block) const { std::free(block); }
};
using TBlock = std::unique_ptr<uint8_t, TFreeBlock>;

// Uninitialised memory for the work maps. Faulting in megabytes of them 4 KB at a time
// costs more than the seams of a small image, so a large block starts on a huge page
// boundary and the kernel is asked to back it with huge pages.
TBlock AllocateWork(size_t bytes) {
  constexpr size_t HugePage = size_t(2) << 20;
  void* block = nullptr;
  if (posix_memalign(&block, bytes >= HugePage ? HugePage : alignof(std::max_align_t), std::max<size_t>(bytes, 1)) != 0)
    throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  if (bytes >= HugePage) madvise(block, bytes, MADV_HUGEPAGE);
#endif
  return TBlock(static_cast<uint8_t*>(block));
}

}  // namespace

// Work data of one calculation, in one block: cumulative energy, energy and luminance of
// the work image and each work pixel's column in the initial one, each written in full
// before it is read. Rows have stride OrigWidth and are compacted in place as seams are
// removed, each from the side of the removed pixel with fewer values to move, so that a
// row starts at its own offset.
struct TSeams::TWork {
  TWork(int32_t width, int32_t height)
      : Stride(width), W(width), H(height), Cells(static_cast<size_t>(width) * static_cast<size_t>(height)),
        Block(AllocateWork(Cells * TempBpp())), Map(reinterpret_cast<int32_t*>(Block.get())),
        Energy(reinterpret_cast<int16_t*>(Map + Cells)), Origin(Energy + Cells),
        Lum(reinterpret_cast<uint8_t*>(Origin + Cells)), Start(height, 0), ZeroRow(width, 0) {}
  int32_t Stride, W, H;
  size_t Cells;
  TBlock Block;
  int32_t* Map;
  int16_t* Energy;
  int16_t* Origin;
  uint8_t* Lum;
  std::vector<int32_t> Start;
  // The luminance beyond the top and bottom rows.
  std::vector<uint8_t> ZeroRow;

  size_t At(int32_t x, int32_t y) const { return static_cast<size_t>(y) * Stride + Start[y] + x; }
  // Removes column X of row Y, which still has W + 1 values, and returns its origin.
  int16_t Remove(int32_t x, int32_t y);
  void UpdateEnergy(int32_t y, TSpan span);
  void Cumulate(int32_t y, TSpan span);
  TSpan UpdateMap(int32_t y, TSpan span);
};

// Sobel gradient of a span of row y, with neighbours outside the image counting as 0.
void TSeams::TWork::UpdateEnergy(int32_t y, TSpan span) {
  const uint8_t* mid = Lum + At(0, y);
  const uint8_t* up = y > 0 ? Lum + At(0, y - 1) : ZeroRow.data();
  const uint8_t* down = y + 1 < H ? Lum + At(0, y + 1) : ZeroRow.data();
  int16_t* e = Energy + At(0, y);
  for (int32_t x = span.Lo; x <= span.Hi; ++x) {
    const int u1 = up[x], d1 = down[x];
    int u0 = 0, m0 = 0, d0 = 0, u2 = 0, m2 = 0, d2 = 0;
    if (x > 0) {
      u0 = up[x - 1];
      m0 = mid[x - 1];
      d0 = down[x - 1];
    }
    if (x + 1 < W) {
      u2 = up[x + 1];
      m2 = mid[x + 1];
      d2 = down[x + 1];
    }
    const int gx = (u0 - u2) + 2 * (m0 - m2) + (d0 - d2);
    const int gy = (d0 + 2 * d1 + d2) - (u0 + 2 * u1 + u2);
    // The conversion rounds in the current mode, as nearbyint does, without a library call.
    e[x] = static_cast<int16_t>(_mm_cvtss_si32(_mm_set_ss(std::sqrt(static_cast<float>(gx * gx + gy * gy)))));
  }
}

namespace {

// Out[x] = E[x] + the least of Below[x - 1 ... x + 1] for x in Lo ... Hi, all three present.
[[gnu::always_inline]] inline void CumulateRun(const int16_t* __restrict e, const int32_t* __restrict below,
                                               int32_t* __restrict out, int32_t lo, int32_t hi) {
  for (int32_t x = lo; x <= hi; ++x) out[x] = e[x] + std::min(std::min(below[x - 1], below[x]), below[x + 1]);
}

void CumulateRunDefault(const int16_t* e, const int32_t* below, int32_t* out, int32_t lo, int32_t hi) {
  CumulateRun(e, below, out, lo, hi);
}

// The baseline has no packed 32-bit minimum; AVX2 has, eight at a time.
[[gnu::target("avx2")]] void CumulateRunAVX2(const int16_t* e, const int32_t* below, int32_t* out, int32_t lo,
                                             int32_t hi) {
  CumulateRun(e, below, out, lo, hi);
}

using TCumulateRun = void (*)(const int16_t*, const int32_t*, int32_t*, int32_t, int32_t);

// Chosen on first use rather than at static initialisation, when the processor may not yet
// be known.
TCumulateRun CumulateRunBest() {
  static const TCumulateRun run = __builtin_cpu_supports("avx2") ? CumulateRunAVX2 : CumulateRunDefault;
  return run;
}

// Cumulative energy of cell x of a row of W cells from the row below: the energy plus the
// least of the up to three cells below. At an edge the cell below counts twice instead of
// the missing one, which leaves the least unchanged.
int32_t CumulateCell(const int16_t* e, const int32_t* below, int32_t x, int32_t w) {
  return e[x] + std::min(std::min(below[std::max(x - 1, 0)], below[x]), below[std::min(x + 1, w - 1)]);
}

}  // namespace

// Cumulative energy of a span of row y from the row below, which must exist. The edge
// columns, which miss a neighbour, are done apart so that the rest runs without branches.
void TSeams::TWork::Cumulate(int32_t y, TSpan span) {
  int32_t* row = Map + At(0, y);
  const int16_t* e = Energy + At(0, y);
  const int32_t* below = Map + At(0, y + 1);
  int32_t x = span.Lo;
  const int32_t end = std::min(span.Hi, W - 2);
  if (x == 0) row[x++] = CumulateCell(e, below, 0, W);
  if (x <= end) CumulateRunBest()(e, below, row, x, end);
  if (span.Hi == W - 1 && W - 1 >= x) row[W - 1] = CumulateCell(e, below, W - 1, W);
}

// Recomputes a span of row y of the cumulative map and returns the columns whose values
// changed. The unchanged cells at either end are found one by one, the rest is computed as
// one run.
TSpan TSeams::TWork::UpdateMap(int32_t y, TSpan span) {
  int32_t* row = Map + At(0, y);
  const int16_t* e = Energy + At(0, y);
  const bool bottom = y + 1 == H;
  const int32_t* below = bottom ? nullptr : Map + At(0, y + 1);
  const auto fresh = [&](int32_t x) { return bottom ? int32_t(e[x]) : CumulateCell(e, below, x, W); };
  int32_t lo = span.Lo, hi = span.Hi;
  while (lo <= hi && fresh(lo) == row[lo]) ++lo;
  while (hi > lo && fresh(hi) == row[hi]) --hi;
  if (lo > hi) return NoSpan;
  if (bottom)
    std::copy(e + lo, e + hi + 1, row + lo);
  else
    Cumulate(y, {lo, hi});
  return {lo, hi};
}

TSeams::TSeams(TBaseTiledMap& src, TZTKColorFormat format, TSeamsDirection direction)
    : FDirection(direction), FSrc(src), FFormat(format) {
  const bool horizontal = direction == TSeamsDirection::Horizontal;
  FOrigWidth = horizontal ? src.Width() : src.Height();
  FSize = {FOrigWidth, horizontal ? src.Height() : src.Width()};
  if (FOrigWidth > MaxWorkWidth) throw EVelmiraError(QStringLiteral("Seam carving supports at most %1 pixels").arg(MaxWorkWidth));
  FData = std::make_unique<TMemorySmallIntMap>(FOrigWidth, FSize.cy);
}

TSeams::~TSeams() = default;

void TSeams::Calculate(const TProcessProgressEvent& progress) {
  TProcessProgress counter;
  counter.OnPercentChanged = progress;
  const int32_t srcHeight = FDirection == TSeamsDirection::Horizontal ? FSize.cy : FOrigWidth;
  counter.Init(srcHeight + FSize.cy + FOrigWidth);
  const std::function<void()> s = [&counter] { counter.Step(); };
  FData->Clear();
  FComputed = 0;
  FSize.cx = FOrigWidth;
  TWork w(FOrigWidth, FSize.cy);
  FPath.assign(FSize.cy, 0);
  Luminance(w, s);
  for (int32_t y = 0; y < w.H; ++y) {
    w.UpdateEnergy(y, {0, w.W - 1});
    s();
  }
  RemoveSeams(w, s);
  FPath.clear();
}

void TSeams::Luminance(TWork& w, const std::function<void()>& step) {
  const bool horizontal = FDirection == TSeamsDirection::Horizontal;
  const int32_t sw = FSrc.Width(), sh = FSrc.Height();
  for (int32_t y = 0; y < sh; ++y) {
    for (int32_t x = 0; x < sw; ++x) {
      const uint8_t l = SeamLuminance(FFormat, FSrc.GetValue(y * sw + x));
      w.Lum[horizontal ? w.At(x, y) : w.At(y, x)] = l;
    }
    step();
  }
}

namespace {

// Removes column Col of a row of Count values, moving the values before it one to the
// right when Left, else those after it one to the left.
template <class T>
void RemoveAt(T* row, int32_t count, int32_t col, bool left) {
  if (left)
    std::memmove(row + 1, row, sizeof(T) * static_cast<size_t>(col));
  else
    std::memmove(row + col, row + col + 1, sizeof(T) * static_cast<size_t>(count - col - 1));
}

}  // namespace

int16_t TSeams::TWork::Remove(int32_t x, int32_t y) {
  const size_t at = At(0, y);
  const int16_t removed = Origin[at + x];
  const bool left = x < W - x;
  RemoveAt(Origin + at, W + 1, x, left);
  RemoveAt(Lum + at, W + 1, x, left);
  RemoveAt(Energy + at, W + 1, x, left);
  RemoveAt(Map + at, W + 1, x, left);
  if (left) ++Start[y];
  return removed;
}

// Each seam is the path of least cumulative energy. Removing it changes the energy only
// next to it, and the cumulative map only where that change (or the closing of the gap)
// reaches a row's least of three: the map is computed once and then brought up to date
// upward from the bottom row, each row over the columns that the changes of the row below
// can reach, which shrink to the columns that really changed.
void TSeams::RemoveSeams(TWork& w, const std::function<void()>& step) {
  int32_t* m = w.Map;
  const int16_t* e = w.Energy;
  int16_t* origin = w.Origin;
  for (int32_t y = 0; y < w.H; ++y)
    for (int32_t x = 0; x < w.W; ++x) origin[w.At(x, y)] = static_cast<int16_t>(x);
  const int32_t H = w.H;
  std::copy(e + w.At(0, H - 1), e + w.At(w.W, H - 1), m + w.At(0, H - 1));
  for (int32_t y = H - 2; y >= 0; --y) w.Cumulate(y, {0, w.W - 1});

  while (w.W > 0) {
    const int32_t W = w.W;
    // Start at the smallest total of the top row (leftmost on ties), then follow it down.
    int32_t c = 0;
    for (int32_t x = 1; x < W; ++x)
      if (m[w.At(x, 0)] < m[w.At(c, 0)]) c = x;
    FPath[0] = static_cast<int16_t>(c);
    for (int32_t y = 1; y < H; ++y) {
      const int32_t want = m[w.At(c, y - 1)] - e[w.At(c, y - 1)];
      if (m[w.At(c, y)] != want) {
        if (c > 0 && m[w.At(c - 1, y)] == want)
          --c;
        else if (c + 1 < W && m[w.At(c + 1, y)] == want)
          ++c;
      }
      FPath[y] = static_cast<int16_t>(c);
    }

    ++FComputed;
    int16_t* data = FData->Data();
    const auto remove = [&](int32_t y) {
      data[static_cast<size_t>(y) * FOrigWidth + w.Remove(FPath[y], y)] = static_cast<int16_t>(FComputed);
    };
    // Only the energies next to the seam change, over the seam's columns in this row and
    // the rows beside it; the new last column keeps its own.
    const auto near = [&](int32_t y) {
      const int32_t a = FPath[std::max(y - 1, 0)], b = FPath[y], d = FPath[std::min(y + 1, H - 1)];
      return TSpan{std::min({a, b, d}) - 1, std::max({a, b, d})}.Clip(0, w.W - 2);
    };
    w.W = W - 1;
    FSize.cx = w.W;
    // The moves dominate on large images; rows are independent, so bands of them run in
    // parallel once a seam's moves outweigh handing them to the pool.
    const bool parallel = int64_t(W) * H >= ParallelRemoveArea;
    if (parallel)
      TZTKParallel::ForEachClipMT({0, 0, 1, H}, {1, RemoveBand}, [&](const TRect& band) {
        for (int32_t y = band.Top; y < band.Bottom; ++y) remove(y);
      });
    else
      remove(H - 1);
    // One pass upward: a row's energy needs the rows beside it compacted, its cumulative
    // energy the row below brought up to date. A cell's lower neighbours are other cells
    // than before between the seam's columns in its row and the row below.
    TSpan changed = NoSpan;
    for (int32_t y = H - 1; y >= 0; --y) {
      if (!parallel && y > 0) remove(y - 1);
      TSpan span = near(y);
      w.UpdateEnergy(y, span);
      if (y + 1 < H) {
        const int32_t p = FPath[y], q = FPath[y + 1];
        const TSpan reach = changed.Empty() ? NoSpan : TSpan{changed.Lo - 1, changed.Hi + 1};
        span = reach.Hull(span).Hull({std::min(p, q) - 1, std::max(p, q)}).Clip(0, w.W - 1);
      }
      changed = w.UpdateMap(y, span);
    }
    step();
  }
}

namespace {

uint8_t Narrow16(uint16_t v) { return Channel16To8[v]; }

template <class T>
T Channel(const uint8_t* pixel, int index) {
  T v;
  std::memcpy(&v, pixel + index * sizeof(T), sizeof(T));
  return v;
}

}  // namespace

uint8_t SeamLuminance(TZTKColorFormat format, const uint8_t* p) {
  switch (format) {
    case TZTKColorFormat::Gray8: return p[0];
    case TZTKColorFormat::RGBA8:
      if (p[3] == 0) return 0;
      [[fallthrough]];
    case TZTKColorFormat::RGB8: return static_cast<uint8_t>((61 * p[2] + 174 * p[1] + 21 * p[0]) >> 8);
    case TZTKColorFormat::Gray16: return Narrow16(Channel<uint16_t>(p, 0));
    case TZTKColorFormat::RGBA16:
      if (Channel<uint16_t>(p, 3) == 0) return 0;
      [[fallthrough]];
    case TZTKColorFormat::RGB16: {
      const int64_t sum = 7839 * int64_t(Channel<uint16_t>(p, 2)) + 22230 * int64_t(Channel<uint16_t>(p, 1)) +
                          2699 * int64_t(Channel<uint16_t>(p, 0));
      return Narrow16(static_cast<uint16_t>(sum >> 15));
    }
    default: return 0;
  }
}
