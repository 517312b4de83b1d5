#include "engine/ZTK.Transform.h"

#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.PixelBlock.h"
#include "engine/ZTK.Transformation.h"
#include "engine/tiles/ZTK.TileGuards.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <deque>
#include <optional>
#include <vector>

namespace {

// Inclusive rectangles: Right and Bottom are the last column and row.
using TInclusive = std::optional<TRect>;

TInclusive IntersectInclusive(const TInclusive& a, const TRect& b) {
  if (!a) {
    return std::nullopt;
  }
  const TRect r{std::max(a->Left, b.Left), std::max(a->Top, b.Top), std::min(a->Right, b.Right),
                std::min(a->Bottom, b.Bottom)};
  if (r.Right < r.Left || r.Bottom < r.Top) {
    return std::nullopt;
  }
  return r;
}

int32_t SaturateTo32(int64_t v) {
  return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

TRect LastPixelBounds(int32_t width, int32_t height) {
  return {0, 0, width - 1, height - 1};
}

// A destination pixel's source; X = -1 when it lies outside the readable source.
struct TSourcePos {
  int16_t X, Y;
};

// The mapped area: a source position per destination pixel, row by row, and the block of
// source pixels that holds them.
struct TTransformPlan {
  TRect Area;
  std::vector<TSourcePos>& Cache;
  TRect Block{32767, 32767, -32768, -32768};
};

// Per-thread scratch, kept between calls: the view transfers piece after piece every frame.
struct TScratch {
  std::vector<TSourcePos> Cache;
  std::vector<int32_t> Positions;
  std::vector<uint8_t> Gathered;
  std::vector<struct TRowSpan> Spans;
};

thread_local TScratch Scratch;

// Past this the scratch is given back after the call, so one huge transfer does not stay
// resident in every thread.
constexpr std::size_t KeptScratchBytes = std::size_t(16) << 20;

struct TScratchTrim {
  ~TScratchTrim() {
    if (Scratch.Cache.size() * sizeof(TSourcePos) > KeptScratchBytes) {
      Scratch.Cache = {};
    }
    if (Scratch.Gathered.size() > KeptScratchBytes) {
      Scratch.Gathered = {};
    }
  }
};

template <class T>
T* Room(std::vector<T>& v, std::size_t count) {
  if (v.size() < count) {
    v.resize(count);
  }
  return v.data();
}

// Maps every pixel of area; false when no pixel maps inside the readable source.
bool PlanTransform(const TZTKTransformation& t, const TInclusive& readable, const TRect& area,
                   TTransformPlan& plan) {
  if (!readable) {
    return false;
  }
  const TRect& a = *readable;
  plan.Area = area;
  const int32_t width = area.Right - area.Left + 1;
  TSourcePos* entry = Room(plan.Cache, std::size_t(width) * std::size_t(area.Bottom - area.Top + 1));
  // The bounding box in locals: kept in registers, not re-read through the plan.
  int32_t left = plan.Block.Left, top = plan.Block.Top;
  int32_t right = plan.Block.Right, bottom = plan.Block.Bottom;
  int32_t* const xs = Room(Scratch.Positions, std::size_t(width) * 2);
  int32_t* const ys = xs + width;
  const uint32_t spanX = uint32_t(a.Right) - uint32_t(a.Left), spanY = uint32_t(a.Bottom) - uint32_t(a.Top);
  for (int32_t y = area.Top; y <= area.Bottom; ++y) {
    t.TransformRow(area.Left, y, width, xs, ys);
    // Without branches, so the loop vectorises; wrapping unsigned differences test both ends.
    for (int32_t i = 0; i < width; ++i, ++entry) {
      const int32_t sx = xs[i], sy = ys[i];
      const bool inside = uint32_t(sx) - uint32_t(a.Left) <= spanX && uint32_t(sy) - uint32_t(a.Top) <= spanY;
      *entry = {int16_t(inside ? sx : -1), int16_t(inside ? sy : 0)};
      left = std::min(left, inside ? sx : INT32_MAX);
      top = std::min(top, inside ? sy : INT32_MAX);
      right = std::max(right, inside ? sx : INT32_MIN);
      bottom = std::max(bottom, inside ? sy : INT32_MIN);
    }
  }
  plan.Block = {left, top, right + 1, bottom + 1};
  return left <= right && top <= bottom;
}

// Copies the count source pixels that entries name out of block, side by side, into row.
void Gather(const TZTKPixelBlock& block, const TRect& origin, int bpp, const TSourcePos* entry, int32_t count,
            uint8_t* row) {
  if (bpp == 4) {
    for (int32_t i = 0; i < count; ++i, ++entry, row += 4) {
      std::memcpy(row, block.Pixel(entry->X - origin.Left, entry->Y - origin.Top), 4);
    }
    return;
  }
  for (int32_t i = 0; i < count; ++i, ++entry, row += bpp) {
    std::memcpy(row, block.Pixel(entry->X - origin.Left, entry->Y - origin.Top), std::size_t(bpp));
  }
}

// The pixels of a destination row that map inside the readable source: [First, End).
struct TRowSpan {
  int32_t First, End;
};

// The tiles under the source pixels an affine transfer reads, each locked the first time a
// row reaches it and released when the transfer is done.
class TSourceTiles {
public:
  struct TTile {
    const uint8_t* Data = nullptr;  // nullptr for a slot without a tile: transparent black
    std::ptrdiff_t Stride = 0;
    bool Locked = false;
  };

  // pixels: the inclusive bounding box of every source pixel that will be read.
  TSourceTiles(TZTKTileManager& tiles, const TRect& pixels)
      : FTiles(tiles), FCol0(pixels.Left >> ZTKTileShift), FRow0(pixels.Top >> ZTKTileShift),
        FCols((pixels.Right >> ZTKTileShift) - FCol0 + 1),
        FTable(std::size_t(FCols) * std::size_t((pixels.Bottom >> ZTKTileShift) - FRow0 + 1)) {}

  const TTile& At(int32_t col, int32_t row) {
    TTile& tile = FTable[std::size_t(row - FRow0) * std::size_t(FCols) + std::size_t(col - FCol0)];
    if (!tile.Locked) {
      const int32_t slot = FTiles.GetTileNum(col << ZTKTileShift, row << ZTKTileShift);
      const pZTKTile locked = FLocks.emplace_back(FTiles, slot, TZTKGetTileOptions{TZTKGetTileOption::Read}).Tile();
      tile = {locked == nullptr ? nullptr : locked->Data, locked == nullptr ? 0 : std::ptrdiff_t(locked->Width) * FTiles.Bpp(),
              true};
    }
    return tile;
  }

  // Asks the cache for source pixel (x, y), one that will be read.
  void Prefetch(int64_t x, int64_t y, int bpp) {
    const TTile& tile = At(int32_t(x >> ZTKTileShift), int32_t(y >> ZTKTileShift));
    if (tile.Data != nullptr) {
      __builtin_prefetch(tile.Data + (y & (ZTKTileSize - 1)) * tile.Stride + (x & (ZTKTileSize - 1)) * bpp);
    }
  }

private:
  TZTKTileManager& FTiles;
  int32_t FCol0, FRow0, FCols;
  std::vector<TTile> FTable;
  std::deque<TZTKTileLock> FLocks;
};

// How many steps of a sum, counting the one at offset, stay within one tile; offset is the
// sum's distance from the tile's first pixel, inside the tile.
int64_t StepsWithinTile(int64_t offset, int64_t step) {
  constexpr int64_t Side = int64_t(ZTKTileSize) << 12;
  if (step > 0) {
    return (Side - 1 - offset) / step + 1;
  }
  if (step < 0) {
    return offset / -step + 1;
  }
  return INT64_MAX;
}

// Copies the count source pixels of a row, from sums (sx, sy) on, side by side into row,
// tile piece after tile piece: within a piece the pixels are read straight from the tile.
void GatherStepped(TSourceTiles& tiles, int bpp, int64_t sx, int64_t sy, int64_t stepX, int64_t stepY, int32_t count,
                   uint8_t* row) {
  constexpr int TileSumShift = ZTKTileShift + 12;
  while (count > 0) {
    const int32_t col = int32_t(sx >> TileSumShift), tileRow = int32_t(sy >> TileSumShift);
    int64_t lx = sx - (int64_t(col) << TileSumShift), ly = sy - (int64_t(tileRow) << TileSumShift);
    const int32_t n = int32_t(std::min({int64_t(count), StepsWithinTile(lx, stepX), StepsWithinTile(ly, stepY)}));
    const TSourceTiles::TTile& tile = tiles.At(col, tileRow);
    // In locals: the stores into row could otherwise alias the tile's fields.
    const uint8_t* const data = tile.Data;
    const std::ptrdiff_t stride = tile.Stride;
    if (data == nullptr) {
      std::memset(row, 0, std::size_t(n) * std::size_t(bpp));
    } else if (bpp == 4) {
      uint32_t* const to = reinterpret_cast<uint32_t*>(row);
      for (int32_t i = 0; i < n; ++i, lx += stepX, ly += stepY) {
        std::memcpy(to + i, data + (ly >> 12) * stride + (lx >> 12) * 4, 4);
      }
    } else {
      for (int32_t i = 0; i < n; ++i, lx += stepX, ly += stepY) {
        std::memcpy(row + std::ptrdiff_t(i) * bpp, data + (ly >> 12) * stride + (lx >> 12) * bpp, std::size_t(bpp));
      }
    }
    row += std::ptrdiff_t(n) * bpp;
    count -= n;
    sx += n * stepX;
    sy += n * stepY;
  }
}

// The side of the squares a band of rows is gathered in.
constexpr int32_t GatherSquare = 32;
// How many rows of a square ahead of the one gathered its source lines are asked for.
constexpr int32_t PrefetchRows = 4;

// ForEachMapped for an affine transformation, without a plan or a block: the sums step
// evenly along a row, so the pixels of a row that map inside the readable source are one
// run, found from both ends; its source pixels are then read straight from the tiles.
template <class TVisit>
bool ForEachMappedAffine(const TZTKAffineTransformation& t, TZTKTileManager& tiles, int bpp, const TRect& readable,
                         const TRect& area, TVisit visit) {
  const int32_t width = area.Right - area.Left + 1, height = area.Bottom - area.Top + 1;
  const int64_t stepX = t.StepX(), stepY = t.StepY();
  TRowSpan* const spans = Room(Scratch.Spans, std::size_t(height));
  int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
  for (int32_t r = 0; r < height; ++r) {
    int64_t sx = 0, sy = 0;
    t.RoundedSums(area.Left, area.Top + r, sx, sy);
    const auto inside = [&](int32_t i) {
      const int64_t x = (sx + i * stepX) >> 12, y = (sy + i * stepY) >> 12;
      return x >= readable.Left && x <= readable.Right && y >= readable.Top && y <= readable.Bottom;
    };
    int32_t first = 0, end = width;
    while (first < width && !inside(first)) {
      ++first;
    }
    while (end > first && !inside(end - 1)) {
      --end;
    }
    spans[r] = {first, end};
    if (first < end) {
      // Both sums are linear along the row: their extremes lie at the run's ends.
      for (const int32_t i : {first, end - 1}) {
        const int64_t x = (sx + i * stepX) >> 12, y = (sy + i * stepY) >> 12;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (left > right) {
    return false;
  }
  TSourceTiles source(tiles, {int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)});
  // A band of rows is gathered square by square: a turned row reads across many source rows,
  // and a square reads again, from the first-level cache, the lines the row above it read.
  const std::size_t rowBytes = std::size_t(width) * std::size_t(bpp);
  uint8_t* const gathered = Room(Scratch.Gathered, rowBytes * std::size_t(std::min(height, GatherSquare)));
  for (int32_t band = 0; band < height; band += GatherSquare) {
    const int32_t rows = std::min(GatherSquare, height - band);
    for (int32_t strip = 0; strip < width; strip += GatherSquare) {
      for (int32_t r = 0; r < rows; ++r) {
        const int32_t first = std::max(spans[band + r].First, strip);
        const int32_t end = std::min(spans[band + r].End, strip + GatherSquare);
        if (r + PrefetchRows < rows) {
          // A turned row's new source lines lie mostly at its far end: asked for some rows
          // ahead, they arrive while the rows between are gathered.
          const int32_t last = std::min(spans[band + r + PrefetchRows].End, strip + GatherSquare) - 1;
          if (last >= std::max(spans[band + r + PrefetchRows].First, strip)) {
            int64_t px = 0, py = 0;
            t.RoundedSums(area.Left + last, area.Top + band + r + PrefetchRows, px, py);
            source.Prefetch(px >> 12, py >> 12, bpp);
          }
        }
        if (first < end) {
          int64_t sx = 0, sy = 0;
          t.RoundedSums(area.Left + first, area.Top + band + r, sx, sy);
          GatherStepped(source, bpp, sx, sy, stepX, stepY, end - first,
                        gathered + std::size_t(r) * rowBytes + std::size_t(first) * std::size_t(bpp));
        }
      }
    }
    for (int32_t r = 0; r < rows; ++r) {
      const int32_t y = area.Top + band + r;
      const auto [first, end] = spans[band + r];
      if (first > 0) {
        visit(area.Left, y, first, nullptr);
      }
      if (first < end) {
        visit(area.Left + first, y, end - first, gathered + std::size_t(r) * rowBytes + std::size_t(first) * std::size_t(bpp));
      }
      if (end < width) {
        visit(area.Left + end, y, width - end, nullptr);
      }
    }
  }
  return true;
}

// Maps every pixel of area, reads the block of sampled source pixels once and visits each
// row in runs: visit(x, y, count, sources) with the run's source pixels packed side by side,
// or nullptr for a run outside the readable source. Visits nothing when no pixel maps inside.
template <class TVisit>
bool ForEachMapped(const TZTKTransformation& t, const TZTKBitmap& src, const TInclusive& readable,
                   const TInclusive& area, TVisit visit) {
  const TScratchTrim trim;
  if (src.Empty() || !area || !readable) {
    return false;
  }
  const auto* affine = dynamic_cast<const TZTKAffineTransformation*>(&t);
  if (affine != nullptr && src.TileManager() != nullptr) {
    return ForEachMappedAffine(*affine, *src.TileManager(), src.Bpp(), *readable, *area, visit);
  }
  TTransformPlan plan{{}, Scratch.Cache};
  if (!PlanTransform(t, readable, *area, plan)) {
    return false;
  }
  const int bpp = src.Bpp();
  TZTKPixelBlock block(plan.Block.Width(), plan.Block.Height(), bpp);
  block.Read(src, plan.Block.Left, plan.Block.Top);
  const int32_t width = plan.Area.Right - plan.Area.Left + 1;
  uint8_t* const gathered = Room(Scratch.Gathered, std::size_t(width) * std::size_t(bpp));
  const TSourcePos* entry = plan.Cache.data();
  for (int32_t y = plan.Area.Top; y <= plan.Area.Bottom; ++y, entry += width) {
    for (int32_t i = 0; i < width;) {
      const bool inside = entry[i].X >= 0;
      int32_t end = i + 1;
      while (end < width && (entry[end].X >= 0) == inside) {
        ++end;
      }
      if (inside) {
        Gather(block, plan.Block, bpp, entry + i, end - i, gathered);
      }
      visit(plan.Area.Left + i, y, end - i, inside ? gathered : nullptr);
      i = end;
    }
  }
  return true;
}

}  // namespace

bool TransformFilled(TZTKBackBuffer& dst, const TZTKBitmap& src, TZTKTransformFilledParams& params) {
  TZTKTransformation& t = *params.Transformation;
  const TInclusive readable =
      IntersectInclusive(TInclusive(t.SrcRectI()), LastPixelBounds(src.Width(), src.Height()));
  --params.ClippingRect.Right;
  --params.ClippingRect.Bottom;
  // Kept inside the back buffer whatever the caller's rectangle says.
  const TInclusive area = IntersectInclusive(
      IntersectInclusive(TInclusive(t.GetTransformedBounds()), params.ClippingRect),
      LastPixelBounds(dst.Width(), dst.Height()));
  if (dst.Empty()) {
    return false;
  }
  const uint32_t alpha = src.RealAlpha();
  uint32_t clear = 0;
  static_assert(sizeof clear == sizeof params.ClearColor);
  std::memcpy(&clear, &params.ClearColor, sizeof clear);
  return ForEachMapped(t, src, readable, area, [&](int32_t x, int32_t y, int32_t count, const uint8_t* sources) {
    uint8_t* d = dst.GetPixelPtr(x, y);
    if (sources == nullptr) {
      std::fill_n(reinterpret_cast<uint32_t*>(d), count, clear);
    } else {
      params.FillCallBack(x, y, count, sources, d, alpha);
    }
  });
}

void TransformTransfer(TZTKBuffer& dst, const TZTKBitmap& src, TZTKTransformParams& params) {
  TZTKTransformation& t = *params.Transformation;
  // The source bounds too: reading outside the source would give undefined pixels.
  const TInclusive readable = IntersectInclusive(
      IntersectInclusive(TInclusive(t.SrcRectI()), params.SrcRect),
      LastPixelBounds(src.Width(), src.Height()));
  params.DstClip = IntersectRect(IntersectRect(params.DstClip, params.DstRect), params.DstBounds);
  if (params.DstClip.IsEmpty()) {
    return;
  }
  --params.DstClip.Right;
  --params.DstClip.Bottom;
  const TInclusive whole = IntersectInclusive(TInclusive(t.GetTransformedBounds()), params.DstClip);
  if (!whole) {
    return;
  }
  // The area's top-left lands at DstOrigin; pixels that would land outside the buffer are cut.
  const int64_t dx = int64_t(params.DstOrigin.Left) - whole->Left;
  const int64_t dy = int64_t(params.DstOrigin.Top) - whole->Top;
  const TInclusive area = IntersectInclusive(
      whole, {SaturateTo32(-dx), SaturateTo32(-dy), SaturateTo32(dst.Width() - 1 - dx),
              SaturateTo32(dst.Height() - 1 - dy)});
  if (dst.Empty()) {
    return;
  }
  const uint16_t alpha = src.RealAlpha();
  const int bpp = src.Bpp();
  ForEachMapped(t, src, readable, area, [&](int32_t x, int32_t y, int32_t count, const uint8_t* sources) {
    if (sources == nullptr) {
      return;
    }
    for (int32_t i = 0; i < count; ++i, sources += bpp) {
      params.CombineCallBack(sources, dst.GetPixelPtr(int32_t(x + i + dx), int32_t(y + dy)), alpha, nullptr);
    }
  });
}
