#include "engine/view/ZTK.SelectionOutline.h"

#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.TileManager.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <algorithm>
#include <cstddef>
#include <utility>

// ====================================================================================
// TZTKRunScanner
// ====================================================================================

TZTKRunScanner::TZTKRunScanner(std::vector<int32_t>& list) : FList(list) {
  FList.clear();
  FList.push_back(0);
}

template <class T>
void TZTKRunScanner::ScanPixels(const T* pixels, int32_t x, int32_t count, T threshold) {
  bool selected = FSelected;
  for (int32_t i = 0; i < count; ++i) {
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

// Working state of one extraction. Vertical edges come from pairing the ends of the
// horizontal edges per pixel-corner column: the first end in a column opens a vertical edge,
// the next one closes it.
class TOutlineBuilder {
public:
  explicit TOutlineBuilder(int32_t maskWidth) : FPending(std::size_t(maskWidth) + 1, -1) {}

  // The edges of run [x1, x2) on row line y where it borders the gaps of neighbour; cursor
  // is the first gap of neighbour that may still touch this or a later run of the row.
  void AddEdges(int32_t x1, int32_t x2, int32_t y, const TRunList& neighbour, std::size_t& cursor, bool open) {
    while (neighbour[cursor + 1] <= x1) {
      cursor += 2;
    }
    for (std::size_t i = cursor; i + 1 < neighbour.size() && neighbour[i] < x2; i += 2) {
      const int32_t g1 = neighbour[i], g2 = neighbour[i + 1];
      if (x1 >= g1 && g2 >= x2) {
        AddEdge(x1, y, x2, y, open);
      } else if ((g1 > x1 && g1 < x2) || (g2 > x1 && g2 < x2)) {
        AddEdge(std::max(g1, x1), y, std::min(g2, x2), y, open);
      }
    }
  }

  TBoundSegs TakeSegments() { return std::move(FSegments); }

private:
  void AddEdge(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool open) {
    PairVertical(x1, y1, !open);
    PairVertical(x2, y2, open);
    Store(x1, y1, x2, y2, open);
  }

  void PairVertical(int32_t x, int32_t y, bool open) {
    int32_t& pending = FPending[std::size_t(x)];
    if (pending >= 0) {
      Store(x, pending, x, y, open);
      pending = -1;
    } else {
      pending = y;
    }
  }

  // Grows geometrically: a complex outline has millions of segments, and growing by a fixed
  // step would copy the array once per step.
  void Store(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool open) {
    FSegments.push_back({x1, y1, x2, y2, open, true});
  }

  TBoundSegs FSegments;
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
  TOutlineBuilder builder(maskWidth);
  TRunList previous, current, next;
  const std::size_t capacity = std::size_t(maskWidth) + 3;
  for (TRunList* list : {&previous, &current, &next}) {
    list->reserve(capacity);
  }
  ReadRuns(area.Top - 1, area, readRow, previous);
  ReadRuns(area.Top, area, readRow, current);
  for (int32_t y = area.Top; y < area.Bottom; ++y) {
    ReadRuns(y + 1, area, readRow, next);
    std::size_t above = 0, below = 0;
    for (std::size_t i = 1; current[i] != ZTKRunListEnd; i += 2) {
      builder.AddEdges(current[i], current[i + 1], y, previous, above, true);
      builder.AddEdges(current[i], current[i + 1], y + 1, next, below, false);
    }
    std::swap(previous, current);
    std::swap(current, next);
  }
  return builder.TakeSegments();
}

// ====================================================================================
// Masks
// ====================================================================================

namespace {

// Scans row y of [left, right) through the mask's tiles, one tile locked at a time.
template <class T>
void ScanMaskRow(TZTKTileManager& tiles, int32_t y, int32_t left, int32_t right, T threshold,
                 TZTKRunScanner& scanner) {
  constexpr int32_t Inside = ZTKTileSize - 1;
  for (int32_t x = left; x < right;) {
    const int32_t tileEnd = std::min(right, (x & ~Inside) + ZTKTileSize);
    TZTKTileLock lock(tiles, tiles.GetTileNum(x, y), TZTKGetTileOptions{TZTKGetTileOption::Read});
    const TZTKTile& tile = *lock.Tile();
    const T* row = reinterpret_cast<const T*>(tile.Data) + std::size_t(y & Inside) * tile.Width;
    scanner.Scan(row + (x & Inside), x, tileEnd - x, threshold);
    x = tileEnd;
  }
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
  if (format == TZTKColorFormat::Gray8) {
    return TraceOutline(mask.Width(), area, [&](int32_t y, TZTKRunScanner& scanner) {
      ScanMaskRow<uint8_t>(*tiles, y, area.Left, area.Right, threshold, scanner);
    });
  }
  const uint16_t threshold16 = Channel8To16[threshold];
  return TraceOutline(mask.Width(), area, [&](int32_t y, TZTKRunScanner& scanner) {
    ScanMaskRow<uint16_t>(*tiles, y, area.Left, area.Right, threshold16, scanner);
  });
}
