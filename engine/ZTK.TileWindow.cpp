#include "engine/ZTK.TileWindow.h"

#include "engine/ZTK.TileManager.h"

TZTKTileWindow::TZTKTileWindow(TZTKTileManager& manager, const TRect& rect)
    : FManager(manager),
      FFirstCol(rect.Left >> ZTKTileShift),
      FLastCol((rect.Right - 1) >> ZTKTileShift),
      FFirstRow(rect.Top >> ZTKTileShift),
      FLastRow((rect.Bottom - 1) >> ZTKTileShift),
      FBpp(manager.Bpp()) {
  FTiles.reserve(std::size_t(Columns()) * std::size_t(FLastRow - FFirstRow + 1));
  try {
    for (int32_t row = FFirstRow; row <= FLastRow; ++row) {
      for (int32_t col = FFirstCol; col <= FLastCol; ++col) {
        FTiles.push_back(manager.GetTileAt(col, row, {TZTKGetTileOption::Read}));
      }
    }
  } catch (...) {
    ReleaseAll();
    throw;
  }
}

TZTKTileWindow::~TZTKTileWindow() {
  ReleaseAll();
}

void TZTKTileWindow::ReleaseAll() noexcept {
  for (pZTKTile tile : FTiles) {
    if (tile != nullptr) {
      FManager.ReleaseTile(tile);
    }
  }
  FTiles.clear();
}

void TZTKTileWindow::RowBases(int32_t y, const uint8_t** bases) const {
  const pZTKTile* row = FTiles.data() + std::size_t((y >> ZTKTileShift) - FFirstRow) * Columns();
  const std::ptrdiff_t inTile = y & (ZTKTileSize - 1);
  for (int32_t k = 0; k < Columns(); ++k) {
    bases[k] = row[k]->Data + inTile * row[k]->Width * FBpp;
  }
}
