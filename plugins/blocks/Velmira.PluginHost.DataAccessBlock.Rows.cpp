#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Rows.h"

#include "engine/ZTK.Bitmap.h"

#include <atomic>
#include <cstring>

namespace {

std::atomic<int32_t> KeptBandCount{0};

// Claims one of the bands that may be kept at once.
bool ReserveBand() {
  int32_t count = KeptBandCount.load(std::memory_order_relaxed);
  do {
    if (count >= TDataAccessRows::MaxKeptBands)
      return false;
  } while (!KeptBandCount.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel));
  return true;
}

// A small number per thread, stable for the thread's life.
std::size_t ThreadNumber() {
  static std::atomic<std::size_t> next{0};
  thread_local const std::size_t number = next.fetch_add(1, std::memory_order_relaxed);
  return number;
}

template <std::size_t Pixel>
constexpr std::size_t TileRow = std::size_t(ZTKTileSize) * Pixel;

// Copies one row of a tile. A full row has one of a few sizes, copied inline at its size: a
// library call for every tile of a row takes a tenth of a walk's time.
void CopyRun(uint8_t* to, const uint8_t* from, std::size_t bytes) {
  switch (bytes) {
    case TileRow<1>: return void(std::memcpy(to, from, TileRow<1>));
    case TileRow<2>: return void(std::memcpy(to, from, TileRow<2>));
    case TileRow<3>: return void(std::memcpy(to, from, TileRow<3>));
    case TileRow<4>: return void(std::memcpy(to, from, TileRow<4>));
    case TileRow<6>: return void(std::memcpy(to, from, TileRow<6>));
    case TileRow<8>: return void(std::memcpy(to, from, TileRow<8>));
    default: std::memcpy(to, from, bytes);
  }
}

}  // namespace

TDataAccessRows::TDataAccessRows(TZTKBitmap& bitmap) : FBitmap(bitmap) {}

TDataAccessRows::~TDataAccessRows() {
  for (TSlot& slot : FSlots) {
    const std::lock_guard lock(slot.Lock);
    Drop(slot.Band);
  }
}

int32_t TDataAccessRows::KeptBands() {
  return KeptBandCount.load(std::memory_order_acquire);
}

void TDataAccessRows::Drop(TBand& band) {
  if (!band.Kept)
    return;
  band.Kept.reset();
  band.Tiles = nullptr;
  band.Row = -1;
  band.Count = 0;
  KeptBandCount.fetch_sub(1, std::memory_order_acq_rel);
}

bool TDataAccessRows::Prepare(TBand& band, TZTKTileManager& tiles, int32_t row, bool write) {
  if (!band.Kept || band.Tiles != &tiles || band.Row != row || (write && !band.Write)) {
    Drop(band);
    if (!ReserveBand())
      return false;
    try {
      band.Kept = std::make_unique<std::optional<TZTKTileLock>[]>(std::size_t(tiles.NrTileCols()));
    } catch (...) {
      KeptBandCount.fetch_sub(1, std::memory_order_acq_rel);
      throw;
    }
    band.Count = tiles.NrTileCols();
    band.Tiles = &tiles;
    band.Row = row;
    band.Write = write;
    band.SlotChanges = tiles.SlotChanges();
  }
  const TZTKGetTileOptions access{band.Write ? TZTKGetTileOption::Write : TZTKGetTileOption::Read};
  const int32_t first = row * tiles.NrTileCols();
  // Whether each kept tile is still its slot's is asked only when some slot changed since
  // the last look; the kept lock stops a tile's record from being reused meanwhile.
  const uint64_t changes = tiles.SlotChanges();
  const bool slotsChanged = changes != band.SlotChanges;
  band.SlotChanges = changes;
  // Asked once per row: the answer takes the slot list's lock.
  const bool slotsShared = band.Write && tiles.SlotsShared();
  for (int32_t col = 0; col < band.Count; ++col) {
    std::optional<TZTKTileLock>& kept = band.Kept[std::size_t(col)];
    if (kept) {
      // Still the slot's tile, with current pixels, and, for writing, its slot's alone: no
      // other slot holds it and no copy has joined the slot table since it was taken.
      const pZTKTile taken = kept->Tile();
      if ((!slotsChanged || taken == tiles.GetTile(first + col, {})) &&
          (!taken || (taken->Has(TZTKTileFlag::Valid) &&
                      (!band.Write || (taken->ShareCount() == 1 && !slotsShared)))))
        continue;
      kept.reset();
    }
    kept.emplace(tiles, first + col, access);
  }
  return true;
}

template <bool Write, class TBuffer>
void TDataAccessRows::Transfer(int32_t y, TBuffer* buffer) {
  TZTKTileManager* tiles = FBitmap.TileManager();
  if (!tiles || y < 0 || y >= tiles->Height())
    return;
  const int32_t bpp = tiles->Bpp();
  TSlot& slot = FSlots[ThreadNumber() % SlotCount];
  std::unique_lock lock(slot.Lock, std::try_to_lock);
  if (!lock || !Prepare(slot.Band, *tiles, y >> ZTKTileShift, Write)) {
    const int32_t last = tiles->Width() - 1, stride = tiles->Width() * bpp;
    if constexpr (Write)
      tiles->WriteTileData(0, y, last, y, buffer, stride);
    else
      tiles->ReadTileData(0, y, last, y, buffer, stride);
    return;
  }
  const TBand& band = slot.Band;
  const std::ptrdiff_t rowInTile = y & (ZTKTileSize - 1);
  for (int32_t col = 0; col < band.Count; ++col) {
    const pZTKTile tile = band.Kept[std::size_t(col)]->Tile();
    if (!tile)
      continue;
    const std::size_t bytes = std::size_t(tile->Width) * std::size_t(bpp);
    uint8_t* pixels = tile->Data + rowInTile * std::ptrdiff_t(bytes);
    TBuffer* at = buffer + std::ptrdiff_t(col) * ZTKTileSize * bpp;
    if constexpr (Write) {
      CopyRun(pixels, at, bytes);
    } else {
      // Walks go row after row: the next row of each tile is asked for while this one is
      // copied, since the 128 short runs of a row are too many for the hardware to follow.
      if (rowInTile + 1 < tile->Height)
        for (std::size_t line = 0; line < bytes; line += 64)
          __builtin_prefetch(pixels + bytes + line);
      CopyRun(at, pixels, bytes);
    }
  }
}

void TDataAccessRows::Read(int32_t y, uint8_t* buffer) {
  Transfer<false>(y, buffer);
}

void TDataAccessRows::Write(int32_t y, const uint8_t* buffer) {
  Transfer<true>(y, buffer);
}
