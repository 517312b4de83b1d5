#pragma once
// The tiles of a manager under sampled image columns and rows, each locked for reading once
// for the window's lifetime, so that sampled pixels are read in place instead of copying the
// rectangle around them. Only tiles that hold a sample are locked: a strong reduction samples
// a few pixels of every tile column it crosses at most, and locking the tiles between them
// would cost more than the reading.

#include "engine/tiles/ZTK.Tile.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <span>
#include <vector>

class TZTKTileManager;

class TZTKTileWindow {
public:
  // cols and rows: the image columns and rows that will be read, not empty, never decreasing,
  // inside the manager's image. Locks the tiles where a sampled column meets a sampled row.
  TZTKTileWindow(TZTKTileManager& manager, std::span<const int32_t> cols, std::span<const int32_t> rows);
  // Releases every tile.
  ~TZTKTileWindow();
  TZTKTileWindow(const TZTKTileWindow&) = delete;
  TZTKTileWindow& operator=(const TZTKTileWindow&) = delete;

  // The tile columns that hold a sampled column.
  int32_t Columns() const { return int32_t(FColumnIndex.size()) - FSkippedColumns; }
  // The window's column of sampled image column x.
  int32_t ColumnOf(int32_t x) const { return FColumnIndex[std::size_t((x >> ZTKTileShift) - FFirstCol)]; }
  // For sampled image row y: the address of that row's first pixel in each of the window's
  // columns, so that sampled pixel (x, y) is at bases[ColumnOf(x)] + (x mod 64) * Bpp. In a
  // slot without a tile every pixel reads as zero.
  void RowBases(int32_t y, const uint8_t** bases) const;
  // The same for the window's columns first .. last only, into bases[first] .. bases[last].
  void RowBases(int32_t y, const uint8_t** bases, int32_t first, int32_t last) const;

private:
  void ReleaseAll() noexcept;

  TZTKTileManager& FManager;
  int32_t FFirstCol, FFirstRow;
  int32_t FSkippedColumns = 0;
  int32_t FBpp;
  // From the first sampled tile column (row) to the last: its place among the window's
  // columns (rows), or -1 where nothing is sampled.
  std::vector<int32_t> FColumnIndex;
  std::vector<int32_t> FRowIndex;
  std::vector<pZTKTile> FTiles;  // window row by window row
};
