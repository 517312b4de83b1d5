#include "view/ZTK.SelectionOutline.h"

#include "engine/base/ZTK.Assert.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <emmintrin.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

// ====================================================================================
// Outline arrays
// ====================================================================================

void AdviseHugePages([[maybe_unused]] const void* data, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;
  const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(data) + HugePage - 1) & ~(HugePage - 1);
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(HugePage - 1);
  if (end > start) {
    madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  }
#endif
}

// ====================================================================================
// TZTKRunScanner
// ====================================================================================

TZTKRunScanner::TZTKRunScanner(std::vector<int32_t>& list) : FList(list) {
  FList.clear();
  FList.push_back(0);
}

namespace {

// SSE2 compares signed lanes: flipping the top bit of both sides turns the unsigned order into
// the signed one.
__m128i SignedLimit(uint8_t threshold) { return _mm_set1_epi8(char(threshold ^ 0x80)); }
__m128i SignedLimit(uint16_t threshold) { return _mm_set1_epi16(int16_t(threshold ^ 0x8000)); }

// One bit per pixel of the 16 at pixels, set where the pixel exceeds the threshold.
uint64_t SelectedBits(const uint8_t* pixels, __m128i limit) {
  const __m128i values =
      _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)), _mm_set1_epi8(INT8_MIN));
  return uint32_t(_mm_movemask_epi8(_mm_cmpgt_epi8(values, limit)));
}

uint64_t SelectedBits(const uint16_t* pixels, __m128i limit) {
  const __m128i flip = _mm_set1_epi16(INT16_MIN);
  const __m128i low = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)), flip);
  const __m128i high = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 8)), flip);
  const __m128i selected = _mm_packs_epi16(_mm_cmpgt_epi16(low, limit), _mm_cmpgt_epi16(high, limit));
  return uint32_t(_mm_movemask_epi8(selected));
}

}  // namespace

void TZTKRunScanner::ScanBits(uint64_t selected, int32_t x, int32_t count) {
  // A run starts or ends at each pixel whose selection differs from its left neighbour's.
  const uint64_t all = count == 64 ? ~uint64_t(0) : (uint64_t(1) << count) - 1;
  uint64_t changes = (selected ^ ((selected << 1) | uint64_t(FSelected))) & all;
  while (changes != 0) {
    FList.push_back(x + std::countr_zero(changes));
    changes &= changes - 1;
  }
  FSelected = ((selected >> (count - 1)) & 1) != 0;
}

// Compares 64 and then 16 pixels at a time and looks at single pixels only where a block is
// not all inside a run or all inside a gap.
template <class T>
void TZTKRunScanner::ScanPixels(const T* pixels, int32_t x, int32_t count, T threshold) {
  const __m128i limit = SignedLimit(threshold);
  int32_t i = 0;
  for (; i + 64 <= count; i += 64) {
    const uint64_t selected = SelectedBits(pixels + i, limit) | SelectedBits(pixels + i + 16, limit) << 16 |
                              SelectedBits(pixels + i + 32, limit) << 32 | SelectedBits(pixels + i + 48, limit) << 48;
    if (selected != (FSelected ? ~uint64_t(0) : 0)) {
      ScanBits(selected, x + i, 64);
    }
  }
  for (; i + 16 <= count; i += 16) {
    const uint64_t selected = SelectedBits(pixels + i, limit);
    if (selected != (FSelected ? uint64_t(0xFFFF) : 0)) {
      ScanBits(selected, x + i, 16);
    }
  }
  bool selected = FSelected;
  for (; i < count; ++i) {
    if ((pixels[i] > threshold) != selected) {
      selected = !selected;
      FList.push_back(x + i);
    }
  }
  FSelected = selected;
}

void TZTKRunScanner::Scan(const uint8_t* pixels, int32_t x, int32_t count, uint8_t threshold) {
  ScanPixels(pixels, x, count, threshold);
}

void TZTKRunScanner::Scan(const uint16_t* pixels, int32_t x, int32_t count, uint16_t threshold) {
  ScanPixels(pixels, x, count, threshold);
}

void TZTKRunScanner::Finish(int32_t right) {
  if (FSelected) {
    FList.push_back(right);
    FSelected = false;
  }
  FList.push_back(ZTKRunListEnd);
}

// ====================================================================================
// Tracing
// ====================================================================================

namespace {

using TRunList = std::vector<int32_t>;

// The vertical edge of a pixel-corner column while rows are traced: its start row, or one of these.
constexpr int32_t NoOpenEdge = -1;
// Open since a row above the band being traced.
constexpr int32_t OpenAboveBand = -2;

// Calls edge(x1, x2) for each piece of run [x1, x2) that borders a gap of neighbour; cursor
// is the first gap of neighbour that may still touch this or a later run of the row. Every
// gap from the cursor on that starts before x2 overlaps the run, and the last one of them
// reaches to x2 or beyond: the last gap ends at ZTKRunListEnd.
template <class Edge>
void ForEachEdge(int32_t x1, int32_t x2, const TRunList& neighbour, std::size_t& cursor, const Edge& edge) {
  while (neighbour[cursor + 1] <= x1) {
    cursor += 2;
  }
  for (std::size_t i = cursor; neighbour[i] < x2; i += 2) {
    const int32_t g2 = neighbour[i + 1];
    edge(std::max(neighbour[i], x1), std::min(g2, x2));
    if (g2 >= x2) {
      break;
    }
  }
}

// The columns in which a vertical edge is open between row above and the row below it, first,
// once the edges of all rows up to above are traced: those holding an odd number of ends of
// horizontal edges so far. The ends on each line pair off except where a vertical boundary goes
// on through it, so they are odd where the pixels of row above differ, changed by the ends of
// its bottom edges, which lie on the line of first.
std::vector<int32_t> OpenColumnsBelow(const TRunList& above, const TRunList& first) {
  std::vector<int32_t> ends(above.begin() + 1, above.end() - 1);
  std::size_t cursor = 0;
  for (std::size_t i = 1; above[i] != ZTKRunListEnd; i += 2) {
    ForEachEdge(above[i], above[i + 1], first, cursor, [&](int32_t x1, int32_t x2) {
      ends.push_back(x1);
      ends.push_back(x2);
    });
  }
  std::sort(ends.begin(), ends.end());
  std::vector<int32_t> open;
  for (std::size_t i = 0; i < ends.size();) {
    std::size_t next = i + 1;
    while (next < ends.size() && ends[next] == ends[i]) {
      ++next;
    }
    if ((next - i) % 2 != 0) {
      open.push_back(ends[i]);
    }
    i = next;
  }
  return open;
}

// Where a builder puts its segments: a growing list, or a band's part of an array sized for
// all bands.
struct TSegmentList {
  // Grows geometrically: a complex outline has millions of segments, and growing by a fixed
  // step would copy the array once per step.
  void Add(const TBoundSeg& s) { Segments.push_back(s); }
  TBoundSegs Segments;
};

struct TSegmentWriter {
  void Add(const TBoundSeg& s) {
    ZTKAssert(Next != End, "Outline band has more segments than counted");
    if (s.y1 == OpenAboveBand) {
      OpenedAbove.push_back(Next);
    }
    *Next++ = s;
  }
  TBoundSeg* Next;
  TBoundSeg* End;
  // The vertical segments whose start row lies in a band above, to be filled in.
  std::vector<TBoundSeg*> OpenedAbove;
};

// Working state of one extraction, or of one band of rows of it. Vertical edges come from
// pairing the ends of the horizontal edges per pixel-corner column: the first end in a column
// opens a vertical edge, the next one closes it.
template <class TOutput>
class TOutlineBuilder {
public:
  TOutlineBuilder(int32_t maskWidth, TOutput output)
      : FOutput(output), FPending(std::size_t(maskWidth) + 1, NoOpenEdge) {}

  // Opens the vertical edge of column x at row line y.
  void Open(int32_t x, int32_t y) { FPending[std::size_t(x)] = y; }

  // The edges of row y: the top edges of each run, then its bottom edges with the vertical
  // edges they close.
  void TraceRow(int32_t y, const TRunList& above, const TRunList& row, const TRunList& below) {
    std::size_t aboveCursor = 0, belowCursor = 0;
    for (std::size_t i = 1; row[i] != ZTKRunListEnd; i += 2) {
      ForEachEdge(row[i], row[i + 1], above, aboveCursor, [&](int32_t x1, int32_t x2) { AddEdge(x1, x2, y, true); });
      ForEachEdge(row[i], row[i + 1], below, belowCursor,
                  [&](int32_t x1, int32_t x2) { AddEdge(x1, x2, y + 1, false); });
    }
  }

  TOutput& Output() { return FOutput; }
  // The start row of each column's open edge, NoOpenEdge or OpenAboveBand.
  std::vector<int32_t>& Pending() { return FPending; }

private:
  void AddEdge(int32_t x1, int32_t x2, int32_t y, bool open) {
    PairVertical(x1, y, !open);
    PairVertical(x2, y, open);
    FOutput.Add({x1, y, x2, y, open, true});
  }

  void PairVertical(int32_t x, int32_t y, bool open) {
    int32_t& pending = FPending[std::size_t(x)];
    if (pending == NoOpenEdge) {
      pending = y;
    } else {
      FOutput.Add({x, pending, x, y, open, true});
      pending = NoOpenEdge;
    }
  }

  TOutput FOutput;
  std::vector<int32_t> FPending;
};

void ReadRuns(int32_t y, const TRect& area, const TZTKMaskRowReader& readRow, TRunList& list) {
  TZTKRunScanner scanner(list);
  if (y >= area.Top && y < area.Bottom) {
    readRow(y, scanner);
  }
  scanner.Finish(area.Right);
}

}  // namespace

TBoundSegs TraceOutline(int32_t maskWidth, const TRect& area, const TZTKMaskRowReader& readRow) {
  if (maskWidth <= 0 || area.IsEmpty()) {
    return {};
  }
  TOutlineBuilder builder(maskWidth, TSegmentList{});
  TRunList previous, current, next;
  const std::size_t capacity = std::size_t(maskWidth) + 3;
  for (TRunList* list : {&previous, &current, &next}) {
    list->reserve(capacity);
  }
  ReadRuns(area.Top - 1, area, readRow, previous);
  ReadRuns(area.Top, area, readRow, current);
  for (int32_t y = area.Top; y < area.Bottom; ++y) {
    ReadRuns(y + 1, area, readRow, next);
    builder.TraceRow(y, previous, current, next);
    std::swap(previous, current);
    std::swap(current, next);
  }
  return std::move(builder.Output().Segments);
}

// ====================================================================================
// Masks
// ====================================================================================

namespace {

// Tiles a thread locks in a row before it scans them. The manager hands out tiles one at a
// time under one lock: threads that each took one tile, scanned it and took the next would
// mostly wait for each other.
constexpr int32_t ScanRunTiles = 64;

// Builds the run lists of the rows of band, which lie in one tile row, into lists.
template <class T>
void ScanMaskBand(TZTKTileManager& tiles, const TRect& band, T threshold, TRunList* lists) {
  constexpr int32_t Inside = ZTKTileSize - 1;
  std::vector<TZTKRunScanner> scanners;
  scanners.reserve(std::size_t(band.Height()));
  for (int32_t y = band.Top; y < band.Bottom; ++y) {
    scanners.emplace_back(lists[y - band.Top]);
  }
  std::array<std::optional<TZTKTileLock>, ScanRunTiles> locks;
  for (int32_t runLeft = band.Left; runLeft < band.Right;) {
    const int32_t runRight =
        int32_t(std::min<int64_t>(band.Right, ((runLeft >> ZTKTileShift) + int64_t(ScanRunTiles)) << ZTKTileShift));
    for (int32_t x = runLeft, i = 0; x < runRight; x = (x & ~Inside) + ZTKTileSize, ++i) {
      locks[std::size_t(i)].emplace(tiles, tiles.GetTileNum(x, band.Top), TZTKGetTileOptions{TZTKGetTileOption::Read});
    }
    for (int32_t x = runLeft, i = 0; x < runRight; ++i) {
      const int32_t tileEnd = std::min(runRight, (x & ~Inside) + ZTKTileSize);
      const TZTKTile& tile = *locks[std::size_t(i)]->Tile();
      const T* pixels = reinterpret_cast<const T*>(tile.Data) + (x & Inside);
      for (int32_t y = band.Top; y < band.Bottom; ++y) {
        scanners[std::size_t(y - band.Top)].Scan(pixels + std::size_t(y & Inside) * tile.Width, x, tileEnd - x,
                                                 threshold);
      }
      locks[std::size_t(i)].reset();
      x = tileEnd;
    }
    runLeft = runRight;
  }
  for (TZTKRunScanner& scanner : scanners) {
    scanner.Finish(band.Right);
  }
}

// The horizontal edges of row y between the rows above and below it.
std::size_t CountRowEdges(const TRunList& above, const TRunList& row, const TRunList& below) {
  std::size_t count = 0, aboveCursor = 0, belowCursor = 0;
  const auto countEdge = [&count](int32_t, int32_t) { ++count; };
  for (std::size_t i = 1; row[i] != ZTKRunListEnd; i += 2) {
    ForEachEdge(row[i], row[i + 1], above, aboveCursor, countEdge);
    ForEachEdge(row[i], row[i + 1], below, belowCursor, countEdge);
  }
  return count;
}

// One band of rows of a traced mask.
struct TBand {
  // Horizontal edges, then where the band's segments go in the outline and how many they are.
  std::size_t Edges = 0, First = 0, Count = 0;
  // Columns with a vertical edge open into the band.
  std::vector<int32_t> OpenColumns;
  // The start row of each edge open into the next band, or OpenAboveBand.
  std::vector<int32_t> OpenStarts;
  std::vector<TBoundSeg*> OpenedAbove;
};

// Reads the mask in bands of one tile row on the pool, counts the segments of each band on
// the pool and has each band write its own part of the outline on the pool. The vertical
// edges that cross a band's top are known from the two rows around it; their start rows are
// filled in afterwards, band after band, from the bands above.
template <class T>
TBoundSegs TraceMask(TZTKTileManager& tiles, int32_t maskWidth, const TRect& area, T threshold) {
  const TRect bandArea{area.Left, area.Top & ~(ZTKTileSize - 1), area.Right, area.Bottom};
  const TSize bandSize{static_cast<int32_t>(area.Width()), ZTKTileSize};
  // The run lists of rows area.Top - 1 to area.Bottom; the rows outside the area select nothing.
  std::vector<TRunList> lists(std::size_t(area.Height()) + 2, TRunList{0, ZTKRunListEnd});
  const auto list = [&](int32_t y) -> TRunList& { return lists[std::size_t(y - area.Top + 1)]; };
  std::vector<TBand> bands(std::size_t(bandArea.Height() + ZTKTileSize - 1) >> ZTKTileShift);
  const auto bandIndex = [&](const TRect& clip) { return std::size_t(clip.Top - bandArea.Top) >> ZTKTileShift; };
  TZTKParallel::ForEachClipMT(bandArea, bandSize, [&](const TRect& clip) {
    const TRect band{clip.Left, std::max(clip.Top, area.Top), clip.Right, clip.Bottom};
    ScanMaskBand(tiles, band, threshold, &list(band.Top));
  });
  TZTKParallel::ForEachClipMT(bandArea, bandSize, [&](const TRect& clip) {
    const int32_t top = std::max(clip.Top, area.Top);
    TBand& band = bands[bandIndex(clip)];
    band.OpenColumns = OpenColumnsBelow(list(top - 1), list(top));
    for (int32_t y = top; y < clip.Bottom; ++y) {
      band.Edges += CountRowEdges(list(y - 1), list(y), list(y + 1));
    }
  });
  // The ends of a band's horizontal edges and the edges open into it, but for the edges open
  // into the next band, make its vertical edges, two each.
  std::size_t count = 0;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const std::size_t openBelow = i + 1 < bands.size() ? bands[i + 1].OpenColumns.size() : 0;
    TBand& band = bands[i];
    band.First = count;
    band.Count = band.Edges + (2 * band.Edges + band.OpenColumns.size() - openBelow) / 2;
    count += band.Count;
  }
  TBoundSegs segments;
  SizeOutlineArray(segments, count);
  TZTKParallel::ForEachClipMT(bandArea, bandSize, [&](const TRect& clip) {
    const std::size_t index = bandIndex(clip);
    TBand& band = bands[index];
    TBoundSeg* first = segments.data() + band.First;
    TOutlineBuilder builder(maskWidth, TSegmentWriter{first, first + band.Count, {}});
    for (const int32_t x : band.OpenColumns) {
      builder.Open(x, OpenAboveBand);
    }
    for (int32_t y = std::max(clip.Top, area.Top); y < clip.Bottom; ++y) {
      builder.TraceRow(y, list(y - 1), list(y), list(y + 1));
    }
    ZTKAssert(builder.Output().Next == builder.Output().End, "Outline band has fewer segments than counted");
    band.OpenedAbove = std::move(builder.Output().OpenedAbove);
    if (index + 1 < bands.size()) {
      for (const int32_t x : bands[index + 1].OpenColumns) {
        band.OpenStarts.push_back(builder.Pending()[std::size_t(x)]);
      }
    }
  });
  std::vector<int32_t> starts(std::size_t(maskWidth) + 1, NoOpenEdge);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    for (TBoundSeg* s : bands[i].OpenedAbove) {
      s->y1 = starts[std::size_t(s->x1)];
    }
    for (std::size_t j = 0; j < bands[i].OpenStarts.size(); ++j) {
      if (bands[i].OpenStarts[j] != OpenAboveBand) {
        starts[std::size_t(bands[i + 1].OpenColumns[j])] = bands[i].OpenStarts[j];
      }
    }
  }
  return segments;
}

}  // namespace

TBoundSegs GetSelectionBounds(const TZTKBitmap& mask, int32_t left, int32_t top, int32_t right, int32_t bottom,
                              uint8_t threshold) {
  TZTKTileManager* tiles = mask.TileManager();
  const TZTKColorFormat format = mask.ColorFormat();
  if (mask.Empty() || tiles == nullptr || (format != TZTKColorFormat::Gray8 && format != TZTKColorFormat::Gray16)) {
    return {};
  }
  const TRect area = IntersectRect({left, top, right, bottom}, mask.BoundsRect());
  if (area.IsEmpty()) {
    return {};
  }
  if (format == TZTKColorFormat::Gray8) {
    return TraceMask<uint8_t>(*tiles, mask.Width(), area, threshold);
  }
  return TraceMask<uint16_t>(*tiles, mask.Width(), area, Channel8To16[threshold]);
}
