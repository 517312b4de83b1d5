/*
 * Locks the tiles that sampled columns and rows meet in and hands out addresses into their pixels.
 * The constructor numbers the sampled tile columns and rows without gaps, then fills FTiles row by
 * row in that numbering, which RowBases relies on to find a tile. The locks last until ReleaseAll,
 * so the addresses must not outlive the window.
 */
#include "engine/ZTK.TileWindow.h"

#include "engine/tiles/ZTK.TileManager.h"

#include <array>

namespace {

// Numbers the tiles (along one axis) that hold a sample, from first on; -1 for the others.
// Answers how many tiles hold none.
int32_t IndexTiles(std::span<const int32_t> samples, int32_t first, std::vector<int32_t>& index) {
  // The last sample must be the largest, as it sets the size. Samples 10, 70 and 300 lie in tiles
  // 0, 1 and 4, so index becomes 0, 1, -1, -1, 2 and the answer is 2.
  index.assign(std::size_t((samples.back() >> ZTKTileShift) - first + 1), -1);
  int32_t next = 0;
  for (const int32_t s : samples) {
    int32_t& at = index[std::size_t((s >> ZTKTileShift) - first)];
    if (at < 0) {
      at = next++;
    }
  }
  return int32_t(index.size()) - next;
}

}  // namespace

TZTKTileWindow::TZTKTileWindow(TZTKTileManager& manager, std::span<const int32_t> cols,
                               std::span<const int32_t> rows)
    : FManager(manager),
      FFirstCol(cols.front() >> ZTKTileShift),
      FFirstRow(rows.front() >> ZTKTileShift),
      FBpp(manager.Bpp()) {
  FSkippedColumns = IndexTiles(cols, FFirstCol, FColumnIndex);
  const int32_t skippedRows = IndexTiles(rows, FFirstRow, FRowIndex);
  // Room for every tile is made before the first lock, so the insert in lockRun cannot fail on
  // memory and lose tiles just locked.
  FTiles.reserve(std::size_t(Columns()) * (FRowIndex.size() - std::size_t(skippedRows)));
  // Locked in runs along each row, each run under one fence and one time stamp.
  std::array<int32_t, TZTKTileManager::MaxReadTiles> run{};
  std::array<pZTKTile, TZTKTileManager::MaxReadTiles> locked{};
  std::size_t count = 0;
  const auto lockRun = [&] {
    manager.GetTilesToRead({run.data(), count}, {locked.data(), count});
    FTiles.insert(FTiles.end(), locked.begin(), locked.begin() + std::ptrdiff_t(count));
    count = 0;
  };
  try {
    for (std::size_t row = 0; row < FRowIndex.size(); ++row) {
      if (FRowIndex[row] < 0) {
        continue;
      }
      const int32_t rowStart = (FFirstRow + int32_t(row)) * manager.NrTileCols() + FFirstCol;
      for (std::size_t col = 0; col < FColumnIndex.size(); ++col) {
        if (FColumnIndex[col] >= 0) {
          run[count++] = rowStart + int32_t(col);
          if (count == run.size()) {
            lockRun();
          }
        }
      }
    }
    if (count > 0) {
      lockRun();
    }
  } catch (...) {
    // The destructor does not run when the constructor throws, so the runs already locked are
    // released here.
    ReleaseAll();
    throw;
  }
}

TZTKTileWindow::~TZTKTileWindow() {
  ReleaseAll();
}

void TZTKTileWindow::ReleaseAll() noexcept {
  for (pZTKTile tile : FTiles) {
    // Null entries stay in FTiles to keep its rows equally long.
    if (tile != nullptr) {
      FManager.ReleaseTile(tile);
    }
  }
  FTiles.clear();
}

void TZTKTileWindow::RowBases(int32_t y, const uint8_t** bases) const {
  RowBases(y, bases, 0, Columns() - 1);
}

void TZTKTileWindow::RowBases(int32_t y, const uint8_t** bases, int32_t first, int32_t last) const {
  // A slot without a tile holds no pixels: its samples read as transparent black.
  static constexpr uint8_t NoPixels[ZTKTileSize * ZTKMaxBpp] = {};
  // y must lie in a sampled tile row, as the others hold -1.
  const int32_t row = FRowIndex[std::size_t((y >> ZTKTileShift) - FFirstRow)];
  const pZTKTile* tiles = FTiles.data() + std::size_t(row) * std::size_t(Columns());
  const std::ptrdiff_t inTile = y & (ZTKTileSize - 1);
  for (int32_t k = first; k <= last; ++k) {
    // Rows are stepped by the tile's own Width. NoPixels is one row of zeros that serves every y,
    // so inTile is not added to it.
    bases[k] = tiles[k] != nullptr ? tiles[k]->Data + inTile * tiles[k]->Width * FBpp : NoPixels;
  }
}
