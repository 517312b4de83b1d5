/*
 * Stores displacement vectors either densely or in tiles behind a window. In the tiled map,
 * LoadVectors copies a rectangle out of the tiles, callers read and change that copy, and
 * FlushVectors writes it back. Loading another window or calling SetSize drops changes that were
 * not flushed.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.VectorMap.h"

#include "engine/tiles/ZTK.TileManager.h"

#include <algorithm>
#include <cstring>

namespace {

// A vector is stored as one RGBA16 pixel: eight bytes, X then Y.
static_assert(sizeof(TPaintCoreFixedPoint) == 8);

void ZeroTile(TZTKTileManager&, pZTKTile tile, void*) {
  if (tile->Data != nullptr) std::memset(tile->Data, 0, tile->Size);
}

}  // namespace

void TPaintCoreVectorMap::SetSize(int32_t width, int32_t height) {
  // An unchanged size keeps the old vectors, so a caller that does not overwrite all of them has
  // to call Clear.
  if (width == FWidth && height == FHeight) return;
  if (width > 0 && height > 0) {
    // A dab's map changes its size by a pixel or two from dab to dab: the memory is kept.
    FVectors.assign(std::size_t(width) * std::size_t(height), TPaintCoreFixedPoint{});
    FWidth = width;
    FHeight = height;
  } else {
    FVectors.clear();
    FVectors.shrink_to_fit();
    FWidth = FHeight = 0;
  }
}

void TPaintCoreVectorMap::Clear() { std::fill(FVectors.begin(), FVectors.end(), TPaintCoreFixedPoint{}); }

TPaintCoreFixedPoint TPaintCoreVectorMap::GetFixedVectorS(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return {};
  return GetFixedVector(x, y);
}

TPaintCoreTiledVectorMap::TPaintCoreTiledVectorMap() = default;

TPaintCoreTiledVectorMap::~TPaintCoreTiledVectorMap() = default;

// An empty FVectors also tells FlushVectors that there is nothing to write.
void TPaintCoreTiledVectorMap::ReleaseWindow() {
  FVectors.clear();
  FVectors.shrink_to_fit();
  FVectorsArea = {};
}

void TPaintCoreTiledVectorMap::SetSize(int32_t width, int32_t height) {
  ReleaseWindow();
  FTileManager.reset();
  // Zeroed before the size check, so that a refused size leaves a consistent empty map.
  FWidth = FHeight = 0;
  if (width <= 0 || height <= 0) return;
  FTileManager = std::make_unique<TZTKTileManager>(width, height, TZTKColorFormat::RGBA16);
  // Set before the first read or write, because that is when tiles are created and need their
  // zeros.
  FTileManager->SetOnValidateTile(ZeroTile);
  FWidth = width;
  FHeight = height;
}

void TPaintCoreTiledVectorMap::LoadVectors(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!FTileManager) return;
  if (x2 <= x1 || y2 <= y1) {
    ReleaseWindow();
    return;
  }
  const TRect area{x1, y1, x2, y2};
  // Every dab loads a window: the memory of the last one is reused, and the read below
  // overwrites all of it.
  FVectors.resize(std::size_t(area.Width()) * std::size_t(area.Height()));
  FVectorsArea = area;
  // The tile manager takes the last column and row inclusively: a window of 10, 20, 14, 22 reads
  // columns 10 to 13 and rows 20 to 21, with 4 * 8 = 32 bytes per row.
  FTileManager->ReadTileData(x1, y1, x2 - 1, y2 - 1, reinterpret_cast<uint8_t*>(FVectors.data()),
                             area.Width() * int32_t(sizeof(TPaintCoreFixedPoint)));
}

void TPaintCoreTiledVectorMap::LoadVectorsS(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  // x2 is exclusive: on a map 100 wide, 100 becomes 99 and column 98 is the last one loaded. A
  // rectangle wholly outside the map ends up empty and releases the window.
  if (x2 >= FWidth) x2 = FWidth - 1;
  if (y2 >= FHeight) y2 = FHeight - 1;
  LoadVectors(x1, y1, x2, y2);
}

void TPaintCoreTiledVectorMap::FlushVectors(const TRect& area) {
  if (!FTileManager || FVectors.empty()) return;
  const TRect& w = FVectorsArea;
  const TRect a{std::max(area.Left, w.Left), std::max(area.Top, w.Top), std::min(area.Right, w.Right),
                std::min(area.Bottom, w.Bottom)};
  if (a.IsEmpty()) return;
  // The source starts at the cut part but steps by whole window rows: for a window over columns 10
  // to 19 and an area over 12 to 14, each row writes 3 vectors and moves on by 80 bytes.
  FTileManager->WriteTileData(a.Left, a.Top, a.Right - 1, a.Bottom - 1,
                              reinterpret_cast<const uint8_t*>(&FVectors[Index(a.Left, a.Top)]),
                              int32_t(w.Width()) * int32_t(sizeof(TPaintCoreFixedPoint)));
}

void TPaintCoreTiledVectorMap::SetFixedVectorS(int32_t x, int32_t y, const TPaintCoreFixedPoint& v) {
  const TRect& a = FVectorsArea;
  if (x < a.Left || y < a.Top || x >= a.Right || y >= a.Bottom) return;
  SetFixedVector(x, y, v);
}

TPaintCoreFixedPoint TPaintCoreTiledVectorMap::GetFixedVectorXSAtEdge(int64_t x, int64_t y) const {
  // The shift rounds down, which matches the non-negative fraction taken below: x = -16384 (-0.25)
  // gives column -1 and the fraction 49152, so column 0 weighs 0.75.
  const int64_t x0 = x >> 16, y0 = y >> 16;
  // Beyond 32 bits every neighbour lies outside any window.
  const auto at = [this](int64_t px, int64_t py) {
    // Checked before narrowing, since a wrapped coordinate could land inside the window.
    if (px < INT32_MIN || px > INT32_MAX || py < INT32_MIN || py > INT32_MAX) return TPaintCoreFixedPoint{};
    return GetFixedVectorS(int32_t(px), int32_t(py));
  };
  return Interpolate(at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1), x & 0xFFFF, y & 0xFFFF);
}
