/*
 * Supplies stroke tests with settings for the fixture's document and with byte access to
 * rectangles of a bitmap, so that a test can change a layer with Fill and compare what Read
 * returns before and after.
 */
#pragma once
// A document fixture with the brush engine's stroke state: paint data over the test's
// document, and helpers that paint the active layer as a dab would.

#include "document/Core.History.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"
#include "tests/document/Core.DocumentTest.h"

#include <cstdint>
#include <vector>

class TPaintCoreTest : public TDocumentTest {
protected:
  // Doc is read at the call, so create the document first and ask for new settings after replacing
  // it.
  TPaintCorePaintSettings Settings(TPaintCorePaintSettingsOptions options = {TPaintCorePaintSettingsOption::Undo}) {
    TPaintCorePaintSettings settings;
    settings.Document = Doc.get();
    settings.Options = options;
    settings.UndoCaption = QStringLiteral("Brush");
    settings.UndoKind = THistoryEntryKind::BrushTool;
    return settings;
  }

  static std::vector<uint8_t> Read(const TZTKBitmap& bitmap, const TRect& r) {
    std::vector<uint8_t> data(size_t(r.Width()) * r.Height() * bitmap.Bpp());
    // TRect excludes Right and Bottom while the tile manager takes the last column and row, hence
    // the - 1: {0, 0, 10, 10} reads 0 to 9. Rows are packed without padding.
    bitmap.TileManager()->ReadTileData(r.Left, r.Top, r.Right - 1, r.Bottom - 1, data.data(), r.Width() * bitmap.Bpp());
    return data;
  }
  static std::vector<uint8_t> ReadAll(const TZTKBitmap& bitmap) {
    return Read(bitmap, {0, 0, bitmap.Width(), bitmap.Height()});
  }
  // The value fills bytes, not channels: 0x80 makes a 16-bit channel 0x8080.
  static void Fill(TZTKBitmap& bitmap, const TRect& r, uint8_t value) {
    std::vector<uint8_t> data(size_t(r.Width()) * r.Height() * bitmap.Bpp(), value);
    bitmap.TileManager()->WriteTileData(r.Left, r.Top, r.Right - 1, r.Bottom - 1, data.data(),
                                        r.Width() * bitmap.Bpp());
  }

  // The tiles a recorder or history item holds.
  static int32_t ValidTiles(TZTKTileManager& manager) {
    int32_t count = 0;
    for (int32_t n = 0; n < manager.NrTiles(); ++n) {
      pZTKTile tile = manager.GetTile(n, {});
      if (tile != nullptr && tile->Has(TZTKTileFlag::Valid)) ++count;
    }
    return count;
  }

  // Must stay above PaintData, which is constructed from it; members are initialised in order of
  // declaration.
  TPaintCoreRandom Random;
  TPaintCorePaintData PaintData{Random};
};
