#include "view/ZTK.TurnedPaint.h"

#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/tiles/ZTK.TileGuards.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The side of the squares a block is painted in.
constexpr int32_t CacheSquare = 32;

// Inclusive bounds of level pixels.
struct TSpan {
  int64_t Left, Top, Right, Bottom;
  bool Contains(int64_t x, int64_t y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
};

// The level pixels under one block's source pixels, copied row by row out of the tiles into
// a per-thread scratch the block then samples: the copy reads the tiles in streams, and the
// turned rows sample it from the cache. A slot without a tile reads as transparent black.
class TBlockPixels {
public:
  TBlockPixels(TZTKTileManager& tiles, const TSpan& span)
      : FLeft(span.Left), FTop(span.Top), FWidth(span.Right - span.Left + 1 + RowPadding) {
    const int64_t height = span.Bottom - span.Top + 1;
    if (Scratch.size() < std::size_t(FWidth * height)) {
      Scratch.resize(std::size_t(FWidth * height));
    }
    FPixels = Scratch.data();
    const auto nextTile = [](int64_t v) { return (v | (ZTKTileSize - 1)) + 1; };
    for (int64_t ty = span.Top; ty <= span.Bottom; ty = nextTile(ty)) {
      const int64_t rows = std::min(span.Bottom + 1, nextTile(ty)) - ty;
      for (int64_t tx = span.Left; tx <= span.Right; tx = nextTile(tx)) {
        const std::size_t bytes = std::size_t(std::min(span.Right + 1, nextTile(tx)) - tx) * 4;
        uint32_t* to = FPixels + (ty - FTop) * FWidth + (tx - FLeft);
        const TZTKTileLock lock(tiles, tiles.GetTileNum(int32_t(tx), int32_t(ty)), {TZTKGetTileOption::Read});
        const pZTKTile tile = lock.Tile();
        if (tile == nullptr) {
          for (int64_t r = 0; r < rows; ++r, to += FWidth) {
            std::memset(to, 0, bytes);
          }
          continue;
        }
        const std::ptrdiff_t stride = std::ptrdiff_t(tile->Width) * 4;
        const uint8_t* from = tile->Data + (ty & (ZTKTileSize - 1)) * stride + (tx & (ZTKTileSize - 1)) * 4;
        for (int64_t r = 0; r < rows; ++r, to += FWidth, from += stride) {
          std::memcpy(to, from, bytes);
        }
      }
    }
  }
  TBlockPixels(const TBlockPixels&) = delete;
  TBlockPixels& operator=(const TBlockPixels&) = delete;

  uint32_t Pixel(int64_t x, int64_t y) const { return FPixels[(y - FTop) * FWidth + (x - FLeft)]; }

private:
  // Kept between blocks and frames: the view paints block after block every frame.
  static thread_local std::vector<uint32_t> Scratch;

  // A row of the scratch is a cache line longer than the span: a turned row reads down the
  // scratch's columns, and rows a power of two apart would share a handful of cache sets.
  static constexpr int64_t RowPadding = 16;

  int64_t FLeft, FTop, FWidth;
  uint32_t* FPixels = nullptr;
};

thread_local std::vector<uint32_t> TBlockPixels::Scratch;

// The level pixels the block's pixels map to, within readable; false when none does. The
// sums are linear in x and y, so their extremes over the block lie at its corners.
bool SourceSpan(const TZTKAffineTransformation& turn, const TRect& block, const TSpan& readable, TSpan& span) {
  const TPoint corners[] = {{block.Left, block.Top}, {block.Right - 1, block.Top}, {block.Left, block.Bottom - 1},
                            {block.Right - 1, block.Bottom - 1}};
  span = {INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
  for (const TPoint& corner : corners) {
    int64_t sx = 0, sy = 0;
    turn.RoundedSums(corner.X, corner.Y, sx, sy);
    span = {std::min(span.Left, sx >> 12), std::min(span.Top, sy >> 12), std::max(span.Right, sx >> 12),
            std::max(span.Bottom, sy >> 12)};
  }
  span = {std::max(span.Left, readable.Left), std::max(span.Top, readable.Top), std::min(span.Right, readable.Right),
          std::min(span.Bottom, readable.Bottom)};
  return span.Left <= span.Right && span.Top <= span.Bottom;
}

void FillClear(TZTKBackBuffer& dst, const TRect& block, uint32_t clear) {
  for (int32_t y = block.Top; y < block.Bottom; ++y) {
    std::fill_n(reinterpret_cast<uint32_t*>(dst.GetPixelPtr(block.Left, y)), block.Width(), clear);
  }
}

// One row of a part of a block: each pixel gets its level pixel, or the clear colour where
// it maps outside the level, and the squares go under the run that maps inside. Both sums
// step evenly, so that run is one piece: it is found from both ends, and its pixels are then
// sampled without a test each.
void PaintRow(uint32_t* row, int32_t x, int32_t y, int32_t count, const TZTKTurnedPaintParams& params,
              const TBlockPixels& source, const TSpan readable) {
  int64_t startX = 0, startY = 0;
  params.Turn->RoundedSums(x, y, startX, startY);
  const int64_t stepX = params.Turn->StepX(), stepY = params.Turn->StepY();
  const auto inside = [&](int32_t i) {
    return readable.Contains((startX + i * stepX) >> 12, (startY + i * stepY) >> 12);
  };
  int32_t first = 0, end = count;
  while (first < count && !inside(first)) {
    row[first++] = params.ClearColor;
  }
  while (end > first && !inside(end - 1)) {
    row[--end] = params.ClearColor;
  }
  if (first == end) {
    return;
  }
  // The run's alpha bytes together: an opaque run needs no squares at all.
  uint32_t alphas = 0xFFFFFFFFu;
  int64_t sx = startX + first * stepX, sy = startY + first * stepY;
  for (int32_t i = first; i < end; ++i, sx += stepX, sy += stepY) {
    const uint32_t pixel = source.Pixel(sx >> 12, sy >> 12);
    row[i] = pixel;
    alphas &= pixel;
  }
  if (alphas >> 24 != 0xFF) {
    CompositeOverCheckerboard(row + first, x + first, y, end - first, params.Board, params.Blend);
  }
}

// Runs on worker threads; writes only block of dst. The block is painted in small squares:
// a turned row reads its level pixels across many level rows, and a square keeps the lines
// it reads in the first-level cache for the rows after it.
void PaintBlock(TZTKBackBuffer& dst, TZTKTileManager* tiles, const TZTKTurnedPaintParams& params,
                const TSpan& readable, const TRect& block) {
  TSpan span;
  if (!SourceSpan(*params.Turn, block, readable, span)) {
    FillClear(dst, block, params.ClearColor);
    return;
  }
  const TBlockPixels source(*tiles, span);
  for (int32_t top = block.Top; top < block.Bottom; top += CacheSquare) {
    for (int32_t left = block.Left; left < block.Right; left += CacheSquare) {
      const int32_t count = std::min(CacheSquare, block.Right - left);
      for (int32_t y = top; y < std::min(top + CacheSquare, block.Bottom); ++y) {
        PaintRow(reinterpret_cast<uint32_t*>(dst.GetPixelPtr(left, y)), left, y, count, params, source, readable);
      }
    }
  }
}

}  // namespace

void PaintTurned(TZTKBackBuffer& dst, const TZTKBitmap& level, const TZTKTurnedPaintParams& params,
                 TZTKParallelMode mode) {
  if (params.Turn == nullptr || dst.Empty()) {
    return;
  }
  TZTKAffineTransformation& turn = *params.Turn;
  const TRect& clip = params.ClipRect;
  // The bounds are cached before the blocks run on several threads.
  const TRect bounds = turn.GetTransformedBounds();
  const TRect area = IntersectRect(IntersectRect({clip.Left, clip.Top, clip.Right + 1, clip.Bottom + 1}, dst.BoundsRect()),
                                   {bounds.Left, bounds.Top, bounds.Right + 1, bounds.Bottom + 1});
  if (area.IsEmpty()) {
    return;
  }
  TZTKTileManager* tiles = level.TileManager();
  const TRect& srcRect = turn.SrcRectI();
  // Nothing is readable from a level without pixels: all of the bounds get the clear colour.
  const TSpan readable = tiles == nullptr || level.Empty()
                             ? TSpan{0, 0, -1, -1}
                             : TSpan{std::max(srcRect.Left, 0), std::max(srcRect.Top, 0),
                                     std::min(srcRect.Right, level.Width() - 1), std::min(srcRect.Bottom, level.Height() - 1)};
  TZTKParallel::ForEachClip(area, GetStretchClipSize(srcRect, bounds), mode, [&](const TRect& block) {
    PaintBlock(dst, tiles, params, readable, block);
  });
}
