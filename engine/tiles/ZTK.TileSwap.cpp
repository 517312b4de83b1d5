/*
 * Keeps tile pixels in scratch files, with one group of files for each bytes-per-pixel value. A
 * tile's SwapIndex ties everything together: ReserveSlot fills it in, WriteTile and ReadTile turn
 * it into a file and a byte offset, and DeleteTile clears it so that the slot can be used again.
 * File positions in it count from 1, so 0 means the tile has no slot. Groups only grow until the
 * destructor closes and deletes their files.
 */
#include "engine/tiles/ZTK.TileSwap.h"

#include "engine/base/ZTK.Assert.h"
#include "engine/base/ZTK.Logger.h"
#include "engine/tiles/ZTK.SwapFolder.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Another process may hold a file of the same name; the next numbers are tried instead.
constexpr int CreateAttempts = 100;

QString SwapErrorText(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// pwrite may store fewer bytes than asked, so the loop goes on behind the part already written
// until nothing is left.
void WriteAt(const TZTKSwapFile& file, const uint8_t* data, std::size_t size, int64_t position) {
  while (size > 0) {
    const ssize_t written = ::pwrite(file.Handle, data, size, off_t(position));
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      // A result of 0 sets no errno, so it is reported as a full disk; retrying it could loop
      // forever.
      const int error = written < 0 ? errno : ENOSPC;
      throw EZTKSwapError(QStringLiteral("Cannot write the swap file \"%1\": %2").arg(file.FileName, SwapErrorText(error)));
    }
    data += written;
    size -= std::size_t(written);
    position += written;
  }
}

void ReadAt(const TZTKSwapFile& file, uint8_t* data, std::size_t size, int64_t position) {
  while (size > 0) {
    const ssize_t got = ::pread(file.Handle, data, size, off_t(position));
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      throw EZTKSwapError(QStringLiteral("Cannot read the swap file \"%1\": %2").arg(file.FileName, SwapErrorText(errno)));
    }
    // End of file, as for a slot beyond the last byte written. A slot never written but below the
    // end of the file reads as zeros instead and raises nothing.
    if (got == 0) {
      throw EZTKSwapError(QStringLiteral("Cannot read the swap file \"%1\": it ends too early").arg(file.FileName));
    }
    data += got;
    size -= std::size_t(got);
    position += got;
  }
}

}  // namespace

// TZTKSwapFileTable
// =============================================================================

TZTKSwapFileTable::TZTKSwapFileTable() : FTable(new bool[SlotCount]()) {}

bool TZTKSwapFileTable::TryAllocate(int32_t& index) {
  TZTKSpinLockGuard guard(FLock);
  const bool* begin = FTable.get();
  const bool* end = begin + SlotCount;
  // With slots 0 to 4 in use, releasing 2 sets FFirstFree to 2. The next call takes 2 and moves
  // FFirstFree to 3; the one after scans past 3 and 4 and takes 5.
  const bool* slot = std::find(begin + FFirstFree, end, false);
  if (slot == end) {
    // Further calls on a full table now fail without a scan, until Release lowers the mark.
    FFirstFree = SlotCount;
    return false;
  }
  index = int32_t(slot - begin);
  FTable[index] = true;
  FFirstFree = index + 1;
  FCount.fetch_add(1, std::memory_order_acq_rel);
  return true;
}

void TZTKSwapFileTable::Release(int32_t index) {
  TZTKSpinLockGuard guard(FLock);
  // The test for a slot in use keeps a second release from lowering FCount twice.
  if (index >= 0 && index < SlotCount && FTable[index]) {
    FTable[index] = false;
    FFirstFree = std::min(FFirstFree, index);
    FCount.fetch_sub(1, std::memory_order_acq_rel);
  }
}

bool TZTKSwapFileTable::Values(int32_t index) const {
  TZTKSpinLockGuard guard(FLock);
  return index >= 0 && index < SlotCount && FTable[index];
}

// TZTKTileSwap
// =============================================================================

TZTKTileSwap::TZTKTileSwap(const QString& basePath, IZTKMemoryBudget* budget) : FBasePath(basePath), FBudget(budget) {}

TZTKTileSwap::~TZTKTileSwap() {
  for (TGroup& group : FSwapFiles) {
    const int count = group.Count.load(std::memory_order_acquire);
    for (int i = 0; i < count; ++i) {
      std::unique_ptr<TZTKSwapFile> file(group.Files[i].exchange(nullptr));
      ::close(file->Handle);
      if (::unlink(QFile::encodeName(file->FileName).constData()) != 0) {
        TZTKLogger::Error(
            QStringLiteral("Cannot delete the swap file \"%1\": %2").arg(file->FileName, SwapErrorText(errno)));
      }
      if (FBudget != nullptr) {
        // An exception leaving a destructor ends the process, so it is logged and the remaining
        // files are still closed and deleted.
        try {
          FBudget->UnLockMemory(SwapFileRecordSize);
        } catch (const std::exception& e) {
          TZTKLogger::Error(&e, QStringLiteral("TZTKTileSwap.Destroy"));
        }
      }
    }
  }
}

int TZTKTileSwap::FileCount(uint8_t bpp) const {
  return FSwapFiles[bpp - 1].Count.load(std::memory_order_acquire);
}

const TZTKSwapFile& TZTKTileSwap::File(uint8_t bpp, int position) const {
  return *FileAt(bpp, position);
}

pZTKSwapFile TZTKTileSwap::FileAt(uint8_t bpp, int position) const {
  // The range of bpp is tested first because FileCount indexes the groups with bpp - 1 unchecked.
  ZTKAssert(bpp >= 1 && bpp <= ZTKMaxBpp && position >= 1 && position <= FileCount(bpp),
            "Invalid tile swap index");
  return FSwapFiles[bpp - 1].Files[position - 1].load(std::memory_order_acquire);
}

TZTKSwapFile& TZTKTileSwap::FileOf(const TZTKTile& tile) const {
  ZTKAssert(tile.SwapIndex.SwapFile != 0, "Tile has no valid swap index");
  return *FileAt(tile.Bpp, tile.SwapIndex.SwapFile);
}

int64_t TZTKTileSwap::Available() const {
  int64_t used = 0;
  for (const TGroup& group : FSwapFiles) {
    const int count = group.Count.load(std::memory_order_acquire);
    for (int i = 0; i < count; ++i) {
      const TZTKSwapFile& file = *group.Files[i].load(std::memory_order_acquire);
      // For example, 100 used slots at 4 bytes per pixel count as 100 * 16384 = 1638400 bytes. No
      // lock spans the sum, so it is an estimate while other threads take or free slots.
      used += int64_t(file.Table.Count()) * file.ItemSize;
    }
  }
  // ReserveSlot does not look at MaxSwapSize, so the used bytes can exceed it.
  return std::max<int64_t>(0, MaxSwapSize - used);
}

// TZTKTileSwap - Slots and files
// =============================================================================

void TZTKTileSwap::ReserveSlot(TZTKTile& tile) {
  if (tile.SwapIndex.SwapFile != 0) {
    return;
  }
  ZTKAssert(tile.Bpp >= 1 && tile.Bpp <= ZTKMaxBpp, "Tile has no valid swap index");
  TGroup& group = FSwapFiles[tile.Bpp - 1];
  const int count = group.Count.load(std::memory_order_acquire);
  int32_t slot = 0;
  for (int i = 0; i < count; ++i) {
    TZTKSwapFile& file = *group.Files[i].load(std::memory_order_acquire);
    // Count skips full files without taking the table's lock; TryAllocate makes the decision.
    if (file.Table.Count() < TZTKSwapFileTable::SlotCount && file.Table.TryAllocate(slot)) {
      // Slot 10 of the group's third file (i = 2) is stored as {3, 10}.
      tile.SwapIndex = {uint8_t(i + 1), uint16_t(slot)};
      return;
    }
  }
  pZTKSwapFile file = AddFile(tile.Bpp);
  ZTKAssert(file->Table.TryAllocate(slot), "No room available for tile to swap out");
  // AddFile has raised the count, so it equals the new file's 1-based position. This holds only
  // while no other thread grows the group.
  tile.SwapIndex = {uint8_t(FileCount(tile.Bpp)), uint16_t(slot)};
}

pZTKSwapFile TZTKTileSwap::AddFile(uint8_t bpp) {
  TGroup& group = FSwapFiles[bpp - 1];
  const int count = group.Count.load(std::memory_order_acquire);
  // The limit of 255 keeps every position within the 8 bits ReserveSlot stores it in.
  ZTKAssert(count < MaxFilesPerGroup, "Max number of swap files reached");
  auto file = std::make_unique<TZTKSwapFile>();
  file->Handle = OpenNewFile(file->Id, file->FileName);
  file->ItemSize = int32_t(bpp) * ZTKTileSize * ZTKTileSize;
  if (FBudget != nullptr) {
    FBudget->LockMemory(SwapFileRecordSize);
  }
  // The entry is stored before the count, so a reader that sees the new count finds the pointer
  // set.
  group.Files[count].store(file.get(), std::memory_order_release);
  group.Count.store(count + 1, std::memory_order_release);
  // The group owns the record from here on; the destructor takes it back.
  return file.release();
}

int TZTKTileSwap::OpenNewFile(int32_t& id, QString& fileName) {
  for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
    // All groups draw from this counter, and a number whose file could not be created is not tried
    // again.
    id = FSwapFileCount.fetch_add(1, std::memory_order_acq_rel) + 1;
    fileName = ZTKSwapFileName(FBasePath, id);
    const int fd = ZTKCreateSwapFile(fileName);
    if (fd >= 0) {
      return fd;
    }
    if (errno != EEXIST) {
      throw EZTKSwapError(QStringLiteral("Cannot create the swap file \"%1\": %2").arg(fileName, SwapErrorText(errno)));
    }
  }
  throw EZTKSwapError(QStringLiteral("Cannot create the swap file \"%1\": %2").arg(fileName, SwapErrorText(EEXIST)));
}

// TZTKTileSwap - Tiles
// =============================================================================

bool TZTKTileSwap::WriteTile(TZTKTile& tile) {
  if (tile.Data == nullptr) {
    return false;
  }
  try {
    ReserveSlot(tile);
    const TZTKSwapFile& file = FileOf(tile);
    // Slot 3 at 4 bytes per pixel starts at 3 * 16384 = 49152. The tile's Size must not exceed
    // ItemSize, or the write would run into the next slot.
    WriteAt(file, tile.Data, tile.Size, int64_t(tile.SwapIndex.SwapPos) * file.ItemSize);
  } catch (...) {
    // The slot holds no current copy now: the next eviction must write the tile again.
    tile.Include(TZTKTileFlag::Dirty);
    throw;
  }
  // Reached only once every byte is written.
  tile.Exclude(TZTKTileFlag::Dirty);
  return true;
}

bool TZTKTileSwap::ReadTile(TZTKTile& tile) {
  if (tile.Data == nullptr) {
    return false;
  }
  const TZTKSwapFile& file = FileOf(tile);
  ZTKAssert(file.Table.Values(tile.SwapIndex.SwapPos), "Invalid tile swap index");
  ReadAt(file, tile.Data, tile.Size, int64_t(tile.SwapIndex.SwapPos) * file.ItemSize);
  // When ReadAt raises, this is skipped, but Data may already be partly overwritten.
  tile.Include(TZTKTileFlag::Valid);
  return true;
}

void TZTKTileSwap::DeleteTile(TZTKTile* tile) {
  if (tile == nullptr || tile->SwapIndex.SwapFile == 0) {
    return;
  }
  TZTKSwapFile& file = FileOf(*tile);
  ZTKAssert(file.Table.Values(tile->SwapIndex.SwapPos), "Invalid tile swap index");
  file.Table.Release(tile->SwapIndex.SwapPos);
  // Cleared after the release, which still needs the position. A repeated call then does nothing,
  // and the next WriteTile reserves a new slot.
  tile->SwapIndex = {};
}
