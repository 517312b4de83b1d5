#pragma once
// The tiles of a manager under a rectangle, each locked for reading once for the window's
// lifetime, so that sampled pixels are read in place instead of copying the whole rectangle.

#include "engine/ZTK.Tile.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <vector>

class TZTKTileManager;

class TZTKTileWindow {
public:
  // rect must lie inside the manager's image.
  TZTKTileWindow(TZTKTileManager& manager, const TRect& rect);
  // Releases every tile.
  ~TZTKTileWindow();
  TZTKTileWindow(const TZTKTileWindow&) = delete;
  TZTKTileWindow& operator=(const TZTKTileWindow&) = delete;

  // The tile columns the window spans.
  int32_t Columns() const { return FLastCol - FFirstCol + 1; }
  // The window's tile column of image column x.
  int32_t ColumnOf(int32_t x) const { return (x >> ZTKTileShift) - FFirstCol; }
  // For image row y: the address of that row's first pixel in each tile column, so that
  // pixel (x, y) is at bases[ColumnOf(x)] + (x mod 64) * Bpp.
  void RowBases(int32_t y, const uint8_t** bases) const;

private:
  void ReleaseAll() noexcept;

  TZTKTileManager& FManager;
  int32_t FFirstCol, FLastCol, FFirstRow, FLastRow;
  int32_t FBpp;
  std::vector<pZTKTile> FTiles;  // row by row
};
