#include "engine/ZTK.TransferStretch.h"

#include "core/base/Core.Exception.h"
#include "engine/composite/ZTK.Buffer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.PixelBlock.h"
#include "engine/ZTK.TileWindow.h"
#include "engine/ZTK.TransferBlock.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

#include <immintrin.h>

namespace {

// How one axis of the destination rectangle maps onto the source rectangle.
struct TAxisMap {
  int64_t DstStart = 0;
  int64_t SrcStart = 0;
  double Factor = 0;     // single precision, widened
  bool Truncate = true;  // else round, halves to even
  bool Single = false;   // a one-pixel destination samples the middle
  int64_t Middle = 0;

  TAxisMap(int32_t dstStart, int32_t dstEnd, int32_t srcStart, int32_t srcEnd, bool truncate)
      : DstStart(dstStart), SrcStart(srcStart), Truncate(truncate) {
    const int64_t dw = int64_t(dstEnd) - dstStart, sw = int64_t(srcEnd) - srcStart;
    Single = dw <= 1;
    Middle = (int64_t(srcStart) + srcEnd - 1) / 2;
    if (dw >= 1) {
      Factor = truncate || dw == 1 ? float(double(sw) / double(dw))
                                   : float(double(sw - 1) / double(dw - 1));
    }
  }

  int64_t Source(int64_t d) const {
    if (Single) {
      return Middle;
    }
    const double v = double(SrcStart) + double(d - DstStart) * Factor;
    return int64_t(Truncate ? std::trunc(v) : std::nearbyint(v));
  }
};

// What one stretch produces: the destination pixels, the source column of each clip column
// and the source row of each clip row, and the source block that holds them all.
struct TStretchPlan {
  TRect Clip;
  std::vector<int32_t> Cols;
  std::vector<int32_t> Rows;
  TRect Block;
};

// The sources of the destination positions [from, to), cut to the run that lies inside
// 0 .. limit - 1 (the mapping never decreases); first is the first position kept.
std::vector<int32_t> MapRun(const TAxisMap& map, int32_t from, int32_t to, int64_t srcStart,
                            int64_t srcEnd, int64_t limit, int32_t& first) {
  std::vector<int32_t> run;
  run.reserve(std::size_t(to - from));
  first = to;
  for (int32_t d = from; d < to; ++d) {
    const int64_t s = map.Source(d);
    // Hold by construction of the factors; a failure is a programming error.
    if ((d == from && s < srcStart) || (d == to - 1 && s >= srcEnd)) {
      throw EVelmiraError("ZTK.TransferStretch: sampled position outside the source rectangle");
    }
    if (s >= 0 && s < limit) {
      first = run.empty() ? d : first;
      run.push_back(int32_t(s));
    }
  }
  return run;
}

// False when nothing is to be produced.
bool PlanStretch(const TZTKStretchTransferParams& params, const TRect& clip, const TZTKBitmap& src,
                 TStretchPlan& plan) {
  const TRect& s = params.SrcRect;
  const TRect& d = params.DstRect;
  if (clip.IsEmpty() || s.IsEmpty() || d.IsEmpty() || src.Empty()) {
    return false;
  }
  const TAxisMap cols(d.Left, d.Right, s.Left, s.Right, params.StretchTruncate);
  const TAxisMap rows(d.Top, d.Bottom, s.Top, s.Bottom, params.StretchTruncate);
  int32_t left = 0, top = 0;
  plan.Cols = MapRun(cols, clip.Left, clip.Right, s.Left, s.Right, src.Width(), left);
  plan.Rows = MapRun(rows, clip.Top, clip.Bottom, s.Top, s.Bottom, src.Height(), top);
  if (plan.Cols.empty() || plan.Rows.empty()) {
    return false;
  }
  plan.Clip = {left, top, left + int32_t(plan.Cols.size()), top + int32_t(plan.Rows.size())};
  plan.Block = {plan.Cols.front(), plan.Rows.front(), plan.Cols.back() + 1, plan.Rows.back() + 1};
  return true;
}

// Where a row's sampled pixels lie: pixel i is at bases[Tile[i]] + Offset[i], and the pixels
// of tile column k end before index SegmentEnd[k] (columns never go back, so the pixels of a
// tile column are neighbours).
struct TSampleColumns {
  std::vector<int32_t> Tile;
  std::vector<int32_t> Offset;
  std::vector<int32_t> SegmentEnd;
};

// Asks the memory for the line holding at. Written out because GCC drops the builtin's
// prefetches from loops that do nothing else.
inline void PrefetchLine(const uint8_t* at) {
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("prefetcht0 %0" : : "m"(*at));
#else
  __builtin_prefetch(at);
#endif
}

constexpr uintptr_t CacheLine = 64;

// Asks the memory for the lines of the samples [from, to) of one tile column, whose row
// starts at base: line after line where the samples fill the lines between them, else one
// line per sample.
inline void PrefetchSegment(const uint8_t* base, const int32_t* offset, std::size_t from, std::size_t to) {
  const uintptr_t first = uintptr_t(base + offset[from]) / CacheLine;
  const uintptr_t last = uintptr_t(base + offset[to - 1]) / CacheLine;
  if (last - first < to - from) {
    for (uintptr_t line = first; line <= last; ++line) {
      PrefetchLine(reinterpret_cast<const uint8_t*>(line * CacheLine));
    }
  } else {
    for (std::size_t p = from; p < to; ++p) {
      PrefetchLine(base + offset[p]);
    }
  }
}

// Asks the memory for the lines of bytes from at on.
inline void PrefetchBytes(const uint8_t* at, std::size_t bytes) {
  const uintptr_t first = uintptr_t(at) / CacheLine, last = (uintptr_t(at) + bytes - 1) / CacheLine;
  for (uintptr_t line = first; bytes > 0 && line <= last; ++line) {
    PrefetchLine(reinterpret_cast<const uint8_t*>(line * CacheLine));
  }
}

// How many tile columns ahead of the one being copied a whole-row fetch asks for: enough
// lines on their way to cover the memory's latency, few enough that they stay in the
// first-level cache until they are read.
constexpr std::size_t SegmentsAhead = 4;

// Asks for the samples of the tile column SegmentsAhead after column k, in this row or, past
// its end, at the start of the row ahead.
inline void PrefetchAhead(const uint8_t* const* bases, const uint8_t* const* ahead, const TSampleColumns& at,
                          std::size_t k) {
  const std::size_t segments = at.SegmentEnd.size();
  std::size_t target = k + SegmentsAhead;
  const uint8_t* const* row = bases;
  if (target >= segments) {
    target -= segments;
    row = ahead;
    if (target >= segments) {
      return;
    }
  }
  const std::size_t from = target == 0 ? 0 : std::size_t(at.SegmentEnd[target - 1]);
  PrefetchSegment(row[target], at.Offset.data(), from, std::size_t(at.SegmentEnd[target]));
}

// Copies the sampled pixels [first, first + count) of one source row, a tile column at a
// time. With ahead, the addresses of the row that will be fetched next (only for whole rows:
// first 0, count all), the memory is asked for the samples a few tile columns on as each tile
// column is copied, running on into the next row, so the lines are on their way in a steady
// stream rather than a burst that stalls the copying.
template <int Bpp>
void FetchRow(const uint8_t* const* bases, const uint8_t* const* ahead, const TSampleColumns& at,
              std::size_t first, std::size_t count, uint8_t* out) {
  const int32_t* offset = at.Offset.data();
  const int32_t* tileOf = at.Tile.data();
  const int32_t* segmentEnd = at.SegmentEnd.data();
  const std::size_t end = first + count;
  for (std::size_t i = first; i < end;) {
    const int32_t k = tileOf[i];
    const std::size_t stop = std::min(std::size_t(segmentEnd[k]), end);
    if (ahead != nullptr) {
      PrefetchAhead(bases, ahead, at, std::size_t(k));
    }
    const uint8_t* base = bases[k];
    uint8_t* to = out + (i - first) * Bpp;
    for (; i < stop; ++i, to += Bpp) {
      std::memcpy(to, base + offset[i], Bpp);
    }
  }
}

// FetchRow of 4-byte pixels for an enlargement, which samples each source pixel once or
// more: eight neighbouring samples then mostly lie within eight neighbouring source pixels,
// and one load and one permutation give all of them. The load reaches no further than the
// tile column's last sample.
[[gnu::target("avx2")]] void SpreadRow4(const uint8_t* const* bases, const uint8_t* const* ahead,
                                        const TSampleColumns& at, std::size_t first, std::size_t count,
                                        uint8_t* out) {
  const int32_t* offset = at.Offset.data();
  const std::size_t end = first + count;
  for (std::size_t i = first; i < end;) {
    const int32_t k = at.Tile[i];
    const std::size_t segmentEnd = std::size_t(at.SegmentEnd[std::size_t(k)]);
    const std::size_t stop = std::min(segmentEnd, end);
    if (ahead != nullptr) {
      PrefetchAhead(bases, ahead, at, std::size_t(k));
    }
    const uint8_t* base = bases[k];
    const int32_t last = offset[segmentEnd - 1];
    uint8_t* to = out + (i - first) * 4;
    for (; i + 8 <= stop; i += 8, to += 32) {
      const int32_t from = offset[i];
      if (offset[i + 7] - from < 32 && from + 28 <= last) {
        const __m256i within = _mm256_srli_epi32(
            _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(offset + i)), _mm256_set1_epi32(from)),
            2);
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + from));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), _mm256_permutevar8x32_epi32(pixels, within));
      } else {
        for (std::size_t p = 0; p < 8; ++p) {
          std::memcpy(to + p * 4, base + offset[i + p], 4);
        }
      }
    }
    for (; i < stop; ++i, to += 4) {
      std::memcpy(to, base + offset[i], 4);
    }
  }
}

using TFetchRow = void (*)(const uint8_t* const*, const uint8_t* const*, const TSampleColumns&, std::size_t,
                           std::size_t, uint8_t*);

TFetchRow FetchRowFor(int bpp) {
  switch (bpp) {
    case 1: return &FetchRow<1>;
    case 2: return &FetchRow<2>;
    case 3: return &FetchRow<3>;
    case 4: return &FetchRow<4>;
    case 6: return &FetchRow<6>;
    default: return &FetchRow<8>;
  }
}

// The fetch for a plan: an enlargement of 4-byte pixels spreads them where the processor
// can.
TFetchRow FetchRowFor(int bpp, bool enlarging) {
  if (bpp == 4 && enlarging && __builtin_cpu_supports("avx2")) {
    return &SpreadRow4;
  }
  return FetchRowFor(bpp);
}

// The sample columns of cols: tileOf gives a column's tile column, within its place in that
// tile column's row, turned into a byte offset here.
template <class TTileOf, class TWithin>
TSampleColumns SampleColumns(const std::vector<int32_t>& cols, int bpp, TTileOf tileOf,
                             TWithin within) {
  TSampleColumns at;
  at.Tile.reserve(cols.size());
  at.Offset.reserve(cols.size());
  for (const int32_t c : cols) {
    const int32_t k = tileOf(c);
    at.Tile.push_back(k);
    at.Offset.push_back(within(c) * bpp);
    at.SegmentEnd.resize(std::size_t(k) + 1, 0);
    at.SegmentEnd[std::size_t(k)] = int32_t(at.Tile.size());
  }
  return at;
}

// From this reduction on, a stretch locks only the tiles that hold samples and reads them in
// pieces a few tile columns wide; a milder one goes a band of whole rows at a time.
constexpr int64_t SparseReduction = 2;

bool IsSparse(const TStretchPlan& plan) {
  return int64_t(plan.Block.Width()) >= SparseReduction * int64_t(plan.Cols.size());
}

// The tile columns of a strip of a strong reduction on one thread.
constexpr std::size_t StripTiles = 4;

// How many sampled source rows a strong reduction's pieces ask for ahead of the one being
// gathered.
constexpr std::size_t RowsAhead = 4;

// A thread combining rows of a plan holds the tiles of at most this many (32 MB of 4-byte
// pixels) at once, so that a large source need not be in memory whole.
constexpr int64_t MaxBandTiles = 2048;

// The end of the band of plan rows that starts at row from: its sampled tile rows meet
// the columns' tile columns in at most MaxBandTiles tiles, and it ends where a tile row does,
// so that no tile is locked for two bands. A band holds one tile row at least.
std::size_t BandEnd(const std::vector<int32_t>& rows, std::size_t from, std::size_t tileColumns) {
  int64_t tileRows = 1;
  int32_t tile = rows[from] >> ZTKTileShift;
  std::size_t end = from + 1;
  for (; end < rows.size(); ++end) {
    const int32_t next = rows[end] >> ZTKTileShift;
    if (next != tile) {
      if ((tileRows + 1) * int64_t(tileColumns) > MaxBandTiles) {
        break;
      }
      ++tileRows;
      tile = next;
    }
  }
  return end;
}

// The first row after row of another source row, or end.
std::size_t NextSampledRow(const std::vector<int32_t>& rows, std::size_t row, std::size_t end) {
  std::size_t next = row + 1;
  while (next < end && rows[next] == rows[row]) {
    ++next;
  }
  return next;
}

}  // namespace

// The sampled source of a strong reduction, read in place from the tiles: those holding the
// plan's samples are locked once for every part combined from it. Parts may be combined on
// several threads at once.
class TZTKSparseSource {
public:
  TZTKSparseSource(TStretchPlan plan, const TZTKBitmap& src)
      : FPlan(std::move(plan)),
        FBpp(src.Bpp()),
        FAlpha(src.RealAlpha()),
        FFetch(FetchRowFor(FBpp)),
        FWindow(*src.TileManager(), FPlan.Cols, FPlan.Rows),
        FColumns(SampleColumns(
            FPlan.Cols, FBpp, [this](int32_t c) { return FWindow.ColumnOf(c); },
            [](int32_t c) { return c & (ZTKTileSize - 1); })) {}

  const TRect& Clip() const { return FPlan.Clip; }

  // Combines the part of the plan's clip inside rect (which must lie inside it) with the
  // destination of dstBpp bytes a pixel, clip row j of it at dstRow(j). The destination rows
  // are asked for ahead as well: a piece takes a short run of each, too short for the
  // processor to see a stream.
  template <class TDstRow>
  void Combine(const TRect& rect, TLineCombineEvent combine, TDstRow dstRow, int dstBpp) const {
    const std::size_t first = std::size_t(rect.Left - FPlan.Clip.Left);
    const std::size_t count = std::size_t(rect.Width());
    const std::size_t top = std::size_t(rect.Top - FPlan.Clip.Top);
    const std::size_t bottom = std::size_t(rect.Bottom - FPlan.Clip.Top);
    // The last rows ask ahead for the first ones of the piece to the right, which a caller
    // cutting pieces from this source likely combines next.
    const std::size_t next = first + count;
    const std::size_t nextCount = std::min(count, FPlan.Cols.size() - next);
    // The tile columns' addresses of the rows being fetched and asked for, row j's in slot
    // j mod (RowsAhead + 1), and of the rows asked for in the next piece.
    const std::size_t columns = std::size_t(FWindow.Columns());
    std::vector<const uint8_t*> bases((RowsAhead + 2) * columns);
    const auto slot = [&](std::size_t j) { return bases.data() + j % (RowsAhead + 1) * columns; };
    const uint8_t** nextBases = bases.data() + (RowsAhead + 1) * columns;
    std::vector<uint8_t> row(count * std::size_t(FBpp));
    for (std::size_t j = top; j < std::min(bottom, top + RowsAhead); ++j) {
      Prefetch(j, first, count, slot(j));
    }
    for (std::size_t j = top; j < bottom; ++j) {
      if (j + RowsAhead < bottom) {
        Prefetch(j + RowsAhead, first, count, slot(j + RowsAhead));
      } else if (j + RowsAhead - bottom < bottom - top) {
        Prefetch(top + j + RowsAhead - bottom, next, nextCount, nextBases);
      }
      if (j + RowsAhead < bottom) {
        PrefetchBytes(dstRow(int32_t(j + RowsAhead)), count * std::size_t(dstBpp));
      }
      if (j == top || FPlan.Rows[j] != FPlan.Rows[j - 1]) {
        FFetch(slot(j), nullptr, FColumns, first, count, row.data());
      }
      combine(row.data(), dstRow(int32_t(j)), uint32_t(count), FAlpha, nullptr);
    }
  }

private:
  // Works out where clip row j's samples from column first on lie, into bases, and asks the
  // memory for their lines, so that several rows are on their way while earlier ones are
  // combined: a reduction reads a few pixels from many tiles, and waiting for each row in
  // turn would dominate.
  void Prefetch(std::size_t j, std::size_t first, std::size_t count, const uint8_t** bases) const {
    if (count == 0) {
      return;
    }
    const std::size_t end = first + count;
    FWindow.RowBases(FPlan.Rows[j], bases, FColumns.Tile[first], FColumns.Tile[end - 1]);
    for (std::size_t i = first; i < end;) {
      const int32_t k = FColumns.Tile[i];
      const std::size_t stop = std::min(std::size_t(FColumns.SegmentEnd[std::size_t(k)]), end);
      PrefetchSegment(bases[k], FColumns.Offset.data(), i, stop);
      i = stop;
    }
  }

  TStretchPlan FPlan;
  int FBpp;
  uint16_t FAlpha;
  TFetchRow FFetch;
  TZTKTileWindow FWindow;
  TSampleColumns FColumns;
};

namespace {

// A strong reduction, a band of rows at a time whose tiles are locked once, each band in
// strips of StripTiles tile columns: neighbouring rows of a strip read the same few tiles and
// memory pages, where whole rows would cross every tile column of the source before coming
// back to any of them.
template <class TDstRow>
void CombineSparse(const TStretchPlan& plan, const TZTKBitmap& src, TLineCombineEvent combine, TDstRow dstRow,
                   int dstBpp) {
  // The clip columns where the strips start, and how many tile columns the samples cross.
  std::vector<std::size_t> strips;
  std::size_t tileColumns = 0;
  for (std::size_t i = 0, tile = SIZE_MAX; i < plan.Cols.size(); ++i) {
    const std::size_t t = std::size_t(plan.Cols[i] >> ZTKTileShift);
    if (t != tile) {
      if (tileColumns % StripTiles == 0) {
        strips.push_back(i);
      }
      tile = t;
      ++tileColumns;
    }
  }
  strips.push_back(plan.Cols.size());
  for (std::size_t from = 0; from < plan.Rows.size();) {
    const std::size_t end = BandEnd(plan.Rows, from, tileColumns);
    const int32_t top = plan.Clip.Top + int32_t(from);
    TStretchPlan band{{plan.Clip.Left, top, plan.Clip.Right, plan.Clip.Top + int32_t(end)},
                      plan.Cols,
                      {plan.Rows.begin() + std::ptrdiff_t(from), plan.Rows.begin() + std::ptrdiff_t(end)},
                      plan.Block};
    const TZTKSparseSource source(std::move(band), src);
    for (std::size_t k = 0; k + 1 < strips.size(); ++k) {
      const TRect strip{plan.Clip.Left + int32_t(strips[k]), top, plan.Clip.Left + int32_t(strips[k + 1]),
                        source.Clip().Bottom};
      const std::ptrdiff_t left = std::ptrdiff_t(strips[k]) * dstBpp;
      source.Combine(
          strip, combine, [&dstRow, from, left](int32_t j) { return dstRow(j + int32_t(from)) + left; }, dstBpp);
    }
    from = end;
  }
}

// Combines every clip row of the plan with its destination row, reading the samples in
// place from the source tiles. A milder reduction or an enlargement goes a band of whole
// rows at a time, whose tiles are locked once: a row is gathered only when the sampled row
// changes, so magnified rows are gathered once, and the next sampled row is asked for while
// one is gathered.
template <class TDstRow>
void CombineRows(const TStretchPlan& plan, const TZTKBitmap& src, TLineCombineEvent combine, TDstRow dstRow,
                 int dstBpp) {
  if (IsSparse(plan)) {
    CombineSparse(plan, src, combine, dstRow, dstBpp);
    return;
  }
  const int bpp = src.Bpp();
  int32_t tileColumn = INT32_MIN, column = -1;
  const TSampleColumns columns = SampleColumns(
      plan.Cols, bpp,
      [&](int32_t c) {
        if ((c >> ZTKTileShift) != tileColumn) {
          tileColumn = c >> ZTKTileShift;
          ++column;
        }
        return column;
      },
      [](int32_t c) { return c & (ZTKTileSize - 1); });
  const std::size_t tileColumns = columns.SegmentEnd.size();
  const TFetchRow fetch = FetchRowFor(bpp, int64_t(plan.Cols.size()) >= int64_t(plan.Block.Width()));
  const std::size_t count = plan.Cols.size();
  const uint16_t alpha = src.RealAlpha();
  TZTKPixelBlock row(int32_t(count), 1, bpp);
  std::vector<const uint8_t*> bases(tileColumns), ahead(tileColumns);
  const std::span<const int32_t> rows(plan.Rows);
  for (std::size_t from = 0; from < rows.size();) {
    const std::size_t end = BandEnd(plan.Rows, from, tileColumns);
    const TZTKTileWindow window(*src.TileManager(), plan.Cols, rows.subspan(from, end - from));
    window.RowBases(rows[from], bases.data());
    for (std::size_t j = from, next = from; j < end; ++j) {
      if (j == next) {
        next = NextSampledRow(plan.Rows, j, end);
        const bool more = next < end;
        if (more) {
          window.RowBases(rows[next], ahead.data());
        }
        fetch(bases.data(), more ? ahead.data() : nullptr, columns, 0, count, row.Bits());
        std::swap(bases, ahead);
      }
      combine(row.Bits(), dstRow(int32_t(j)), uint32_t(count), alpha, nullptr);
    }
    from = end;
  }
}

// The source pixel of the destination pixel (x, y) in a one-to-one transfer.
TPoint SourceOrigin(const TZTKStretchTransferParams& params, int32_t x, int32_t y) {
  return {int32_t(int64_t(params.SrcRect.Left) + x - params.DstRect.Left),
          int32_t(int64_t(params.SrcRect.Top) + y - params.DstRect.Top)};
}

}  // namespace

namespace {

// Whether the first and the last destination pixel of an axis sample the source: the mapping
// never decreases, so then every pixel between them does too. Its single-precision factor
// is off by up to a part in 2^24, which over a longer side can move the ends outside.
bool SamplesWithin(int32_t dstStart, int32_t dstEnd, int32_t srcStart, int32_t srcEnd, bool truncate) {
  if (int64_t(dstEnd) - dstStart < 2 || int64_t(srcEnd) - srcStart < 1) {
    return true;
  }
  const TAxisMap map(dstStart, dstEnd, srcStart, srcEnd, truncate);
  return map.Source(dstStart) >= srcStart && map.Source(int64_t(dstEnd) - 1) < srcEnd;
}

}  // namespace

void CheckStretchSource(const TZTKStretchTransferParams& params) {
  const TRect& s = params.SrcRect;
  const TRect& d = params.DstRect;
  const int64_t width = int64_t(s.Right) - s.Left, height = int64_t(s.Bottom) - s.Top;
  if (width > INT32_MAX || height > INT32_MAX)
    throw EVelmiraError(QStringLiteral("Cannot stretch a source rectangle of %1 x %2 pixels: a side is longer than %3")
                            .arg(width)
                            .arg(height)
                            .arg(INT32_MAX));
  if (!SamplesWithin(d.Left, d.Right, s.Left, s.Right, params.StretchTruncate) ||
      !SamplesWithin(d.Top, d.Bottom, s.Top, s.Bottom, params.StretchTruncate))
    throw EVelmiraError(QStringLiteral("Cannot stretch a source rectangle of %1 x %2 pixels onto %3 x %4 pixels: "
                                       "the scale is too fine to sample")
                            .arg(width)
                            .arg(height)
                            .arg(int64_t(d.Right) - d.Left)
                            .arg(int64_t(d.Bottom) - d.Top));
}

bool IsOneToOne(const TZTKStretchTransferParams& params) {
  const TRect& s = params.SrcRect;
  const TRect& d = params.DstRect;
  return int64_t(s.Right) - s.Left == int64_t(d.Right) - d.Left &&
         int64_t(s.Bottom) - s.Top == int64_t(d.Bottom) - d.Top;
}

TRect ClipToSource(const TRect& clip, const TRect& dstRect, const TRect& srcRect,
                   const TRect& srcBounds) {
  const int64_t dx = int64_t(srcRect.Left) - dstRect.Left, dy = int64_t(srcRect.Top) - dstRect.Top;
  // The source bounds in destination coordinates, kept within the 32-bit range.
  auto shifted = [](int64_t v, int64_t by) {
    return int32_t(std::clamp<int64_t>(v - by, INT32_MIN, INT32_MAX));
  };
  const TRect bounds{shifted(srcBounds.Left, dx), shifted(srcBounds.Top, dy),
                     shifted(srcBounds.Right, dx), shifted(srcBounds.Bottom, dy)};
  return IntersectRect(clip, bounds);
}

void StretchTransfer(TZTKBuffer& dst, const TZTKStretchTransferParams& params, TRect clip,
                     const TZTKBitmap& src, const TRect& bounds, TPoint dstPos,
                     TLineCombineEvent combine) {
  CheckStretchSource(params);
  const TRect given = clip;
  clip = IntersectRect(IntersectRect(clip, bounds), params.DstRect);
  auto position = [&](const TRect& part) {
    return TPoint{dstPos.X + part.Left - given.Left, dstPos.Y + part.Top - given.Top};
  };
  if (IsOneToOne(params)) {
    const TRect part = ClipToSource(clip, params.DstRect, params.SrcRect, src.BoundsRect());
    const TPoint from = SourceOrigin(params, part.Left, part.Top);
    BlockTransfer(dst, part, src, from.X, from.Y, position(part), combine);
    return;
  }
  TStretchPlan plan;
  if (!PlanStretch(params, clip, src, plan)) {
    return;
  }
  const TPoint at = position(plan.Clip);
  const std::ptrdiff_t stride = std::ptrdiff_t(dst.Width()) * dst.Bpp();
  uint8_t* origin = dst.GetPixelPtr(at.X, at.Y);
  CombineRows(
      plan, src, combine, [origin, stride](int32_t j) { return origin + j * stride; }, dst.Bpp());
}

void StretchTransfer(TZTKBitmap& dst, const TZTKStretchTransferParams& params, TRect clip,
                     const TZTKBitmap& src, TLineCombineEvent combine) {
  CheckStretchSource(params);
  clip = IntersectRect(IntersectRect(clip, dst.BoundsRect()), params.DstRect);
  if (IsOneToOne(params)) {
    const TRect part = ClipToSource(clip, params.DstRect, params.SrcRect, src.BoundsRect());
    const TPoint from = SourceOrigin(params, part.Left, part.Top);
    BlockTransfer(dst, part, src, from.X, from.Y, combine);
    return;
  }
  TStretchPlan plan;
  if (!PlanStretch(params, clip, src, plan)) {
    return;
  }
  const TRect at = plan.Clip;
  TZTKPixelBlock to(at.Width(), at.Height(), dst.Bpp());
  to.Read(dst, at.Left, at.Top);
  CombineRows(plan, src, combine, [&to](int32_t j) { return to.Row(j); }, dst.Bpp());
  to.Write(dst, at.Left, at.Top);
}

bool IsStrongReduction(const TZTKStretchTransferParams& params) {
  return int64_t(params.SrcRect.Right) - params.SrcRect.Left >
         SparseReduction * (int64_t(params.DstRect.Right) - params.DstRect.Left);
}

TZTKStretchGroup::TZTKStretchGroup(const TZTKStretchTransferParams& params, const TRect& area,
                                   const TRect& dstBounds, const TZTKBitmap& src)
    : FCombine(params.CombineCallBack) {
  const TRect clip = IntersectRect(IntersectRect(area, dstBounds), params.DstRect);
  TStretchPlan plan;
  if (PlanStretch(params, clip, src, plan)) {
    FSource = std::make_unique<const TZTKSparseSource>(std::move(plan), src);
  }
}

TZTKStretchGroup::~TZTKStretchGroup() = default;

void TZTKStretchGroup::Transfer(TZTKBuffer& dst, const TRect& piece) const {
  const TRect part = FSource ? IntersectRect(piece, FSource->Clip()) : TRect{};
  if (part.IsEmpty()) {
    return;
  }
  const std::ptrdiff_t stride = std::ptrdiff_t(dst.Width()) * dst.Bpp();
  uint8_t* origin = dst.GetPixelPtr(part.Left, FSource->Clip().Top);
  FSource->Combine(
      part, FCombine, [origin, stride](int32_t j) { return origin + j * stride; }, dst.Bpp());
}

void TZTKStretchGroup::Transfer(TZTKBitmap& dst, const TRect& piece) const {
  const TRect part = FSource ? IntersectRect(piece, FSource->Clip()) : TRect{};
  if (part.IsEmpty()) {
    return;
  }
  TZTKPixelBlock to(part.Width(), part.Height(), dst.Bpp());
  to.Read(dst, part.Left, part.Top);
  const int32_t top = part.Top - FSource->Clip().Top;
  FSource->Combine(part, FCombine, [&to, top](int32_t j) { return to.Row(j - top); }, dst.Bpp());
  to.Write(dst, part.Left, part.Top);
}
