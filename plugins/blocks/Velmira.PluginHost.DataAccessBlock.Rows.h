#pragma once
// Row transfers of one data object. A row crosses every tile of its band of 64 rows, and
// plug-ins walk rows one after the other, so each thread keeps the tiles of the band it copied
// last taken between calls: a walk takes each tile once per band rather than once per row.
// Before each copy every kept tile is checked against its slot and taken anew when the slot
// now holds another tile (copied away on another's write, restored from undo), when its pixels
// were thrown away, or, for writing, when it gained another owner (recorded for undo): the
// copy sees and changes exactly what a copy taking each tile afresh would.

#include "engine/tiles/ZTK.TileManager.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

class TZTKBitmap;

class TDataAccessRows {
public:
  // Copies rows of bitmap, which outlives this object.
  explicit TDataAccessRows(TZTKBitmap& bitmap);
  // Gives every kept tile back.
  ~TDataAccessRows();
  TDataAccessRows(const TDataAccessRows&) = delete;
  TDataAccessRows& operator=(const TDataAccessRows&) = delete;

  // Copies row y into buffer, Width * Bpp bytes; a row outside the bitmap copies nothing.
  void Read(int32_t y, uint8_t* buffer);
  // Copies buffer into row y, through write access.
  void Write(int32_t y, const uint8_t* buffer);

  // Bands kept by all data objects at once: beyond it rows are copied tile by tile without
  // keeping anything, so that many data objects cannot pin a whole image in memory.
  static constexpr int32_t MaxKeptBands = 64;
  // Bands kept right now, over all data objects.
  static int32_t KeptBands();

private:
  // The tiles of one band of one thread slot.
  struct TBand {
    TZTKTileManager* Tiles = nullptr;
    int32_t Row = -1;
    bool Write = false;
    uint64_t SlotChanges = 0;
    int32_t Count = 0;
    std::unique_ptr<std::optional<TZTKTileLock>[]> Kept;
  };
  // Threads are spread over the slots; a thread that finds its slot busy copies without it.
  struct TSlot {
    std::mutex Lock;
    TBand Band;
  };
  static constexpr std::size_t SlotCount = 16;

  template <bool Write, class TBuffer>
  void Transfer(int32_t y, TBuffer* buffer);
  // Makes band hold the current tiles of tile row row, taken for writing when write; false
  // when no band may be kept now.
  static bool Prepare(TBand& band, TZTKTileManager& tiles, int32_t row, bool write);
  static void Drop(TBand& band);

  TZTKBitmap& FBitmap;
  std::array<TSlot, SlotCount> FSlots;
};
