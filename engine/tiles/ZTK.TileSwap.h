#pragma once
// Swap files: raw tile slots in numbered scratch files, grouped by bytes per pixel. A tile
// keeps a fixed slot in one file; the files are deleted when the swap is destroyed.

#include "engine/tiles/ZTK.MemoryBudget.h"
#include "engine/base/ZTK.SpinLock.h"
#include "engine/tiles/ZTK.Tile.h"

#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

// The slots of one swap file.
class TZTKSwapFileTable {
public:
  static constexpr int32_t SlotCount = 65535;

  TZTKSwapFileTable();

  // Takes the lowest free slot into use; false when all slots are used.
  bool TryAllocate(int32_t& index);
  // Frees a slot in use; a free slot is left alone.
  void Release(int32_t index);
  // Whether the slot is in use.
  bool Values(int32_t index) const;
  int32_t Count() const { return FCount.load(std::memory_order_acquire); }

private:
  mutable TZTKSpinLock FLock;
  std::unique_ptr<bool[]> FTable;
  std::atomic<int32_t> FCount{0};
  int32_t FFirstFree = 0;  // no slot below it is free
};

// One open swap file. It is read and written with positional I/O, so threads share the
// descriptor without a file position to guard.
struct TZTKSwapFile {
  int32_t Id = 0;
  TZTKSwapFileTable Table;
  int Handle = -1;
  QString FileName;
  int32_t ItemSize = 0;  // slot size: Bpp * 4096 bytes
};
using pZTKSwapFile = TZTKSwapFile*;

class TZTKTileSwap {
public:
  static constexpr int MaxFilesPerGroup = 255;
  static constexpr int64_t MaxSwapSize = int64_t(64) << 30;
  // Locked memory charged to the cache for every open swap file.
  static constexpr int64_t SwapFileRecordSize = 32;

  // Swap files are named basePath, "-", number, ".tmp". The budget, when given, is charged
  // the locked memory of the file records.
  explicit TZTKTileSwap(const QString& basePath, IZTKMemoryBudget* budget = nullptr);
  // Closes and deletes every file; a file that cannot be deleted is logged.
  ~TZTKTileSwap();
  TZTKTileSwap(const TZTKTileSwap&) = delete;
  TZTKTileSwap& operator=(const TZTKTileSwap&) = delete;

  // Gives the tile a slot when it has none, adding a file to its group when all are full.
  // Scanning and growing a group is serialised by the caller (the cache's global lock).
  void ReserveSlot(TZTKTile& tile);
  // Writes the tile's pixels to its slot, reserving one first when it has none, and removes
  // Dirty. False when the tile has no data. On a file error the tile stays Dirty and
  // EZTKSwapError is raised. The caller holds the tile's lock; the write itself needs no
  // other lock, so evicting threads write with the global lock free.
  bool WriteTile(TZTKTile& tile);
  // Reads the tile's pixels back from its slot into its data and adds Valid. False when the
  // tile has no data; EZTKSwapError on a file error or a short read.
  bool ReadTile(TZTKTile& tile);
  // Gives the tile's slot back; nothing for nullptr or a tile without a slot.
  void DeleteTile(TZTKTile* tile);
  // 64 GiB less the bytes of all slots in use; never negative.
  int64_t Available() const;

  // The number of files in the group of bpp (1..8) bytes per pixel.
  int FileCount(uint8_t bpp) const;
  // The file at 1-based position in the group of bpp bytes per pixel.
  const TZTKSwapFile& File(uint8_t bpp, int position) const;

private:
  struct TGroup {
    // Entries never move, so readers look files up while the evicting thread appends.
    std::array<std::atomic<pZTKSwapFile>, MaxFilesPerGroup> Files{};
    std::atomic<int> Count{0};
  };

  pZTKSwapFile AddFile(uint8_t bpp);
  int OpenNewFile(int32_t& id, QString& fileName);
  // The file at 1-based position in a group; raises an assertion when there is none.
  pZTKSwapFile FileAt(uint8_t bpp, int position) const;
  // The file the tile's swap index names; raises an assertion when there is none.
  TZTKSwapFile& FileOf(const TZTKTile& tile) const;

  const QString FBasePath;
  IZTKMemoryBudget* const FBudget;
  std::atomic<int32_t> FSwapFileCount{0};
  std::array<TGroup, ZTKMaxBpp> FSwapFiles;
};
