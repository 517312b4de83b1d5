#include "paintcore/Core.PaintCore.Undo.h"

#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "paintcore/Core.PaintCore.PaintData.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>

namespace {

// The most pixel bytes one save fetches ahead: beyond the second-level cache the first tiles
// would be gone again before they are copied.
constexpr int64_t FetchBudget = int64_t(256) << 10;

// Starts fetching the pixels of a layer tile, locked, that was shared with the recorder just
// now: the layer copies such a tile on its first write, which follows at once, so its pixels
// come from memory while the dab's mask is made. Answers the bytes fetched, none once the
// bytes fetched before reach the budget.
int64_t FetchSharedTile(const TZTKTile& tile, int64_t before) {
  if (tile.Data == nullptr || before >= FetchBudget) return 0;
  for (int64_t at = 0; at < tile.Size; at += 64) __builtin_prefetch(tile.Data + at, 0, 2);
  return tile.Size;
}

constexpr int32_t TileSize = 64;

// Closes the history entry on every path, also when a push raises.
class THistoryEntryGuard {
public:
  THistoryEntryGuard(THistory& history, const QString& caption, THistoryEntryKind kind)
      : FHistory(history), FItem(history.BeginAdd(caption, kind)) {}
  ~THistoryEntryGuard() {
    if (FItem != nullptr) FHistory.EndAdd();
  }
  THistoryEntryGuard(const THistoryEntryGuard&) = delete;
  THistoryEntryGuard& operator=(const THistoryEntryGuard&) = delete;
  THistoryItem* Item() const { return FItem; }

private:
  THistory& FHistory;
  THistoryItem* FItem;
};

std::shared_ptr<TZTKTileManager> NewManagerLike(const TZTKBitmap& bitmap,
                                                TZTKTileSlots initial = TZTKTileSlots::Fresh) {
  return std::make_shared<TZTKTileManager>(bitmap.Width(), bitmap.Height(), bitmap.ColorFormat(), initial);
}

int32_t NextTileStart(int32_t v) { return (v / TileSize + 1) * TileSize; }

}  // namespace

void TPaintCoreUndo::Setup(const TPaintCorePaintData& paintData) {
  FDocument = paintData.Document();
  FLayer = paintData.Layer();
  FCaption = paintData.UndoCaption();
  FKind = paintData.UndoKind();
  FDrawToImpasto = paintData.BrushSettings().Impasto_DrawTo != TPaintCoreImpastoDrawTo::Color;
  FEnabled = paintData.UndoEnabled();
  if (FDocument == nullptr || FLayer == nullptr) {
    FMode = TPaintCoreUndoMode::Partial;
    return;
  }
  const TRect area = FDocument->Selection().IsPresent() ? RoundRect(FDocument->Selection().Location())
                                                        : TRect{0, 0, FDocument->Width(), FDocument->Height()};
  const TRect layer = RoundRect(FLayer->Location());
  const bool covered = layer.Right >= area.Right && layer.Bottom >= area.Bottom && area.Top >= layer.Top &&
                       area.Left >= layer.Left;
  FMode = covered ? TPaintCoreUndoMode::Partial : TPaintCoreUndoMode::Full;
  if (FMode == TPaintCoreUndoMode::Full) PushWholeLayer();
}

void TPaintCoreUndo::PushWholeLayer() {
  if (!FEnabled) return;
  THistoryEntryGuard entry(FDocument->History(), FCaption, FKind);
  if (entry.Item() == nullptr) return;
  entry.Item()->ActiveLayer().Push(FLayer);
  entry.Item()->LayerProperties().Push(FLayer);
  entry.Item()->PixelLayerData().Push(FLayer, TPixelDataItemContent::Pixel);
  if (FLayer->HasImpasto() || FDrawToImpasto) entry.Item()->PixelLayerData().Push(FLayer, TPixelDataItemContent::Impasto);
}

void TPaintCoreUndo::Add() {
  ReleaseTiles();
  if (FLayer == nullptr) return;
  FStrokeThread = std::this_thread::get_id();
  TZTKBitmap& pixel = FLayer->Pixel();
  TZTKBitmap& impasto = FLayer->Impasto();
  const bool withImpasto = FDrawToImpasto && !impasto.Empty();
  if (FMode == TPaintCoreUndoMode::Full) {
    // After the layer was prepared, so the snapshot has the layer's final size.
    if (!pixel.Empty()) {
      FPixelTiles = NewManagerLike(pixel);
      FPixelTiles->MapTiles(*pixel.TileManager(), 0, 0, pixel.Width(), pixel.Height(), false);
    }
    if (withImpasto) {
      FImpastoTiles = NewManagerLike(impasto);
      FImpastoTiles->MapTiles(*impasto.TileManager(), 0, 0, impasto.Width(), impasto.Height(), false);
    }
  } else {
    // The saved managers start without tiles: a stroke saves a few of the layer's tiles, and
    // a tile record for every slot of a large layer costs more than a small stroke.
    if (!pixel.Empty()) {
      FPixelTiles = NewManagerLike(pixel, TZTKTileSlots::Empty);
      FPixelSaved.assign(std::size_t(FPixelTiles->NrTiles()), 0);
      FPixelSlots.assign(std::size_t(FPixelTiles->NrTiles()), nullptr);
    }
    if (withImpasto) {
      FImpastoTiles = NewManagerLike(impasto, TZTKTileSlots::Empty);
      FImpastoSaved.assign(std::size_t(FImpastoTiles->NrTiles()), 0);
      FImpastoSlots.assign(std::size_t(FImpastoTiles->NrTiles()), nullptr);
    }
    FExtents = {INT32_MAX, INT32_MAX, 0, 0};
  }
}

bool TPaintCoreUndo::SaveTiles(TZTKTileManager& saved, std::vector<uint8_t>& done,
                               std::vector<pZTKTile>& savedSlots, TZTKBitmap& bitmap, const TRect& area,
                               bool fetchAhead) {
  TZTKTileManager* layerTiles = bitmap.TileManager();
  if (layerTiles == nullptr) return false;
  bool all = true;
  int64_t fetched = 0;
  const TRect clip = IntersectRect(area, {0, 0, std::min(saved.Width(), layerTiles->Width()),
                                          std::min(saved.Height(), layerTiles->Height())});
  if (clip.IsEmpty()) return all;
  // The clip lies inside the saved manager, so its tiles' numbers follow from their rows and
  // columns: a dab over a tile edge looks at its tiles without asking the manager for each.
  const int32_t cols = saved.NrTileCols();
  for (int32_t row = clip.Top >> ZTKTileShift; row <= (clip.Bottom - 1) >> ZTKTileShift; ++row) {
    for (int32_t col = clip.Left >> ZTKTileShift; col <= (clip.Right - 1) >> ZTKTileShift; ++col) {
      const int32_t tileNum = row * cols + col;
      if (std::size_t(tileNum) >= done.size()) {
        all = false;
        continue;
      }
      if (done[std::size_t(tileNum)] != 0) continue;
      // Only this thread changes the recorder's slots, so an unlocked look is safe.
      pZTKTile own = saved.GetTile(tileNum, {});
      if (own == nullptr || !own->Has(TZTKTileFlag::Valid)) {
        // The read lock makes the layer's tile current before it is shared.
        const int32_t x = std::max(clip.Left, col << ZTKTileShift), y = std::max(clip.Top, row << ZTKTileShift);
        TZTKTileLock source(*layerTiles, layerTiles->GetTileNum(x, y), {TZTKGetTileOption::Read});
        if (source.Tile() == nullptr) {
          all = false;
          continue;
        }
        saved.MapTile(tileNum, source.Tile());
        if (fetchAhead) fetched += FetchSharedTile(*source.Tile(), fetched);
        own = saved.GetTile(tileNum, {});
      }
      savedSlots[std::size_t(tileNum)] = own;
      done[std::size_t(tileNum)] = 1;
    }
  }
  return all;
}

void TPaintCoreUndo::UpdateTiles(const TRect& area, bool fetchAhead) {
  if (FMode != TPaintCoreUndoMode::Partial || FLayer == nullptr) return;
  bool all = true;
  if (FPixelTiles) {
    all = SaveTiles(*FPixelTiles, FPixelSaved, FPixelSlots, FLayer->Pixel(), area, fetchAhead);
    WidenExtents(area);
  }
  if (FImpastoTiles)
    all = SaveTiles(*FImpastoTiles, FImpastoSaved, FImpastoSlots, FLayer->Impasto(), area, fetchAhead) && all;
  // The next dab inside these tiles need not look again, also when it stays off a tile edge
  // that this one straddled.
  FLastSpan = {area.Left >> ZTKTileShift, area.Top >> ZTKTileShift, (area.Right - 1) >> ZTKTileShift,
               (area.Bottom - 1) >> ZTKTileShift};
  FLastSpanSaved = all && !area.IsEmpty();
}

TPaintCoreBuffer TPaintCoreUndo::ReadPixelData(const TRect& area) const {
  TPaintCoreBuffer buffer;
  ReadPixelData(area, buffer);
  return buffer;
}

void TPaintCoreUndo::ReadPixelData(const TRect& area, TPaintCoreBuffer& buffer) const {
  buffer.Clear();
  if (area.IsEmpty() || FLayer == nullptr) return;
  ReadData(area, FLayer->Pixel(), FPixelTiles, FPixelSlots, buffer);
}

TPaintCoreBuffer TPaintCoreUndo::ReadImpastoData(const TRect& area) const {
  TPaintCoreBuffer buffer;
  if (area.IsEmpty() || FLayer == nullptr || FLayer->Impasto().Empty()) return buffer;
  ReadData(area, FLayer->Impasto(), FImpastoTiles, FImpastoSlots, buffer);
  return buffer;
}

void TPaintCoreUndo::ReadData(const TRect& area, TZTKBitmap& bitmap, const std::shared_ptr<TZTKTileManager>& saved,
                              const std::vector<pZTKTile>& savedSlots, TPaintCoreBuffer& buffer) const {
  buffer.Reshape(area.Width(), area.Height(), bitmap.ColorFormat());
  const std::shared_ptr<TZTKTileManager>& layerTiles = bitmap.SharedTileManager();
  const TRect clip = layerTiles != nullptr ? IntersectRect(area, {0, 0, layerTiles->Width(), layerTiles->Height()})
                                           : TRect{};
  if (clip.IsEmpty()) {
    buffer.Fill(0);
    return;
  }
  const int32_t bpp = buffer.Bpp();
  const bool keep = std::this_thread::get_id() == FStrokeThread;
  // Only what no tile supplies is cleared: the copies below cover the rest, and a dab-sized
  // buffer is cleared and then overwritten for every dab otherwise.
  const auto zero = [&](const TRect& r) {
    if (r.IsEmpty()) return;
    for (int32_t row = r.Top; row < r.Bottom; ++row)
      std::memset(buffer.Pixel(r.Left - area.Left, row - area.Top), 0, std::size_t(r.Width()) * bpp);
  };
  zero({area.Left, area.Top, area.Right, clip.Top});
  zero({area.Left, clip.Bottom, area.Right, area.Bottom});
  zero({area.Left, clip.Top, clip.Left, clip.Bottom});
  zero({clip.Right, clip.Top, area.Right, clip.Bottom});
  for (int32_t y = clip.Top; y < clip.Bottom; y = NextTileStart(y)) {
    const int32_t yEnd = std::min(clip.Bottom, NextTileStart(y));
    for (int32_t x = clip.Left; x < clip.Right; x = NextTileStart(x)) {
      const int32_t xEnd = std::min(clip.Right, NextTileStart(x));
      const std::shared_ptr<TZTKTileManager>* source = &layerTiles;
      pZTKTile current = nullptr;
      if (saved != nullptr) {
        const int32_t savedNum = saved->GetTileNum(x, y);
        // The stroke thread knows the saved slots it filled without asking the manager; a slot
        // it has not filled holds no saved pixels.
        const bool known = keep && savedNum >= 0 && std::size_t(savedNum) < savedSlots.size();
        pZTKTile own = known ? savedSlots[std::size_t(savedNum)] : saved->GetTile(savedNum, {});
        if (own != nullptr && own->Has(TZTKTileFlag::Valid)) {
          source = &saved;
          current = own;
        }
      }
      const int32_t tileNum = (*source)->GetTileNum(x, y);
      // The stroke thread alone changes the slots, so its unlocked look at them is safe and its
      // kept tiles are still what a lock would give; other threads lock every tile.
      std::optional<TZTKTileLock> lock;
      pZTKTile tile;
      if (keep) {
        if (current == nullptr) current = (*source)->GetTile(tileNum, {});
        tile = FReadTiles.Read(*source, tileNum, current);
      } else {
        tile = lock.emplace(**source, tileNum, TZTKGetTileOptions{TZTKGetTileOption::Read}).Tile();
      }
      if (tile == nullptr || tile->Data == nullptr) {
        zero({x, y, xEnd, yEnd});
        continue;
      }
      const int32_t tileLeft = x - x % TileSize, tileTop = y - y % TileSize;
      const int32_t x2 = std::min(xEnd, tileLeft + tile->Width);
      const int32_t y2 = std::min(yEnd, tileTop + tile->Height);
      for (int32_t row = y; row < y2; ++row) {
        const uint8_t* src = tile->Data + (std::size_t(row - tileTop) * tile->Width + (x - tileLeft)) * bpp;
        std::memcpy(buffer.Pixel(x - area.Left, row - area.Top), src, std::size_t(std::max(x2 - x, 0)) * bpp);
      }
      // A tile smaller than its slot leaves the rest of the slot zero.
      zero({std::max(x2, x), y, xEnd, std::max(y2, y)});
      zero({x, std::max(y2, y), xEnd, yEnd});
    }
  }
}

void TPaintCoreUndo::PushPartial() {
  if (!FEnabled || FExtents.IsEmpty() || FDocument == nullptr || FLayer == nullptr) return;
  THistoryEntryGuard entry(FDocument->History(), FCaption, FKind);
  if (entry.Item() == nullptr) return;
  entry.Item()->ActiveLayer().Push(FLayer);
  entry.Item()->LayerProperties().Push(FLayer);
  if (FPixelTiles)
    entry.Item()->PixelLayerData().Push(FLayer->ID(), FPixelTiles, TPixelDataItemContent::Pixel, FExtents);
  if (FDrawToImpasto && FImpastoTiles)
    entry.Item()->PixelLayerData().Push(FLayer->ID(), FImpastoTiles, TPixelDataItemContent::Impasto, FExtents);
}

void TPaintCoreUndo::Commit() {
  // The recorder resets whatever the push does.
  struct TReset {
    TPaintCoreUndo& Undo;
    ~TReset() {
      Undo.ReleaseTiles();
      Undo.FDocument = nullptr;
      Undo.FLayer = nullptr;
      Undo.FCaption.clear();
      Undo.FKind = THistoryEntryKind::Default;
      Undo.FMode = TPaintCoreUndoMode::Partial;
      Undo.FExtents = {};
      Undo.FDrawToImpasto = false;
      Undo.FEnabled = true;
    }
  } reset{*this};
  // The history entry takes the saved tiles as they are, without this stroke's locks.
  FReadTiles.Release();
  if (FMode == TPaintCoreUndoMode::Partial) PushPartial();
  // The stroke drew on the view as it went: of its pixels only the layer's preview is left.
  const bool painted = FMode == TPaintCoreUndoMode::Full || !FExtents.IsEmpty();
  if (FLayer != nullptr && painted) FLayer->PixelsChanged(TRect{});
}

void TPaintCoreUndo::ReleaseTiles() {
  FReadTiles.Release();
  FStrokeThread = {};
  FPixelTiles.reset();
  FImpastoTiles.reset();
  FPixelSaved.clear();
  FImpastoSaved.clear();
  FPixelSlots.clear();
  FImpastoSlots.clear();
  FLastSpanSaved = false;
}
