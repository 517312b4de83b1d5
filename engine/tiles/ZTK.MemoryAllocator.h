#pragma once
// The allocators of tile pixel data. They count every byte they hand out, so that the tile
// cache can tell how much room is left within the memory budget.

#include "engine/tiles/ZTK.MemoryBudget.h"
#include "engine/base/ZTK.SpinLock.h"
#include "engine/tiles/ZTK.Tile.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

// Full-tile blocks of pixel data (Bpp * 4096 bytes) cut from chunks of 2 MB, each aligned to
// its size so that the system may back it with one huge page. A reduced view reads a few rows
// of thousands of tiles a frame: from the general heap each 16 KB tile spans four 4 KB pages,
// and each page costs a miss of the processor's address cache, where a chunk's page holds 128
// tiles. A chunk that becomes wholly free goes back to the system, except one per pixel size,
// kept for the next block so that a tile count swinging about a chunk's edge does not map and
// fault a chunk in again each time. Safe to use from any thread.
class TZTKTileBlocks {
public:
  static constexpr std::size_t ChunkBytes = std::size_t(2) << 20;

  TZTKTileBlocks() = default;
  // Unmaps the chunks; one that still holds a block handed out stays mapped (leaked), so that
  // a tile outliving its allocator still reads its pixels.
  ~TZTKTileBlocks();
  TZTKTileBlocks(const TZTKTileBlocks&) = delete;
  TZTKTileBlocks& operator=(const TZTKTileBlocks&) = delete;

  // A block of bpp * 4096 bytes; raises std::bad_alloc when the system has no memory.
  uint8_t* Take(uint8_t bpp);
  // Gives back a block that Take(bpp) handed out.
  void Give(uint8_t bpp, uint8_t* block) noexcept;
  // The bytes of the chunks mapped now.
  int64_t MappedBytes() const { return FMapped.load(std::memory_order_acquire); }

private:
  struct TChunk {
    uint8_t* Base = nullptr;
    int32_t Used = 0;
    int32_t Carved = 0;           // blocks from the chunk's start ever handed out
    std::vector<uint16_t> Free;   // carved blocks given back, by index
    std::size_t Room = SIZE_MAX;  // the place in TKind::Room, or SIZE_MAX when full
  };
  // The chunks of one pixel size.
  struct TKind {
    std::mutex Lock;
    std::unordered_map<uintptr_t, std::unique_ptr<TChunk>> Chunks;  // by address / ChunkBytes
    std::vector<TChunk*> Room;  // chunks with a block free; the kept empty one first
    TChunk* Spare = nullptr;    // the wholly free chunk kept mapped
  };

  void Unmap(TKind& kind, TChunk* chunk) noexcept;

  std::array<TKind, ZTKMaxBpp> FKinds;
  std::atomic<int64_t> FMapped{0};
};

class TZTKCustomMemoryAllocator {
public:
  explicit TZTKCustomMemoryAllocator(int64_t maxMemorySize);
  // Logs "There is still memory allocated!" when bytes are still handed out.
  virtual ~TZTKCustomMemoryAllocator();
  TZTKCustomMemoryAllocator(const TZTKCustomMemoryAllocator&) = delete;
  TZTKCustomMemoryAllocator& operator=(const TZTKCustomMemoryAllocator&) = delete;

  // Gives the tile Data; raises std::bad_alloc when the heap has none (Data stays nullptr).
  virtual void Allocate(TZTKTile& tile) = 0;
  // Takes the tile's Data back and sets it to nullptr.
  virtual void Release(TZTKTile& tile) = 0;
  // Gives cached memory back to the system while over budget.
  virtual void Trim() = 0;
  // Gives cached memory back until required bytes are free.
  virtual void Discard(int64_t required) = 0;
  // Bytes that may still be handed out for tiles of bpp bytes per pixel; never negative.
  virtual int64_t Available(uint8_t bpp) const = 0;
  // The bytes the tile's data counts for while it is handed out.
  virtual int64_t HeldBytes(const TZTKTile& tile) const = 0;

  int64_t MaxSize() const { return FMaxSize; }
  int64_t Allocated() const { return FAllocated.load(std::memory_order_acquire); }
  // The budget whose usable size bounds this allocator; without one the size given at
  // creation does.
  void SetBudget(const IZTKMemoryBudget* budget) { FBudget = budget; }

protected:
  // The bytes of pixel memory this allocator may use.
  int64_t UsableSize() const;

  const int64_t FMaxSize;
  std::atomic<int64_t> FAllocated{0};
  // Where full-tile blocks come from.
  TZTKTileBlocks FBlocks;

private:
  const IZTKMemoryBudget* FBudget = nullptr;
};

// Allocates each tile's exact Size: a full tile's from TZTKTileBlocks, an edge tile's from
// the general heap. The heap keeps up to RetainedHeapBytes of freed memory instead of handing
// it back to the system at once.
class TZTKDefaultMemoryAllocator final : public TZTKCustomMemoryAllocator {
public:
  explicit TZTKDefaultMemoryAllocator(int64_t maxMemorySize);

  static constexpr int64_t RetainedHeapBytes = int64_t(256) << 20;

  void Allocate(TZTKTile& tile) override;
  void Release(TZTKTile& tile) override;
  void Trim() override {}
  void Discard(int64_t) override {}
  int64_t Available(uint8_t bpp) const override;
  int64_t HeldBytes(const TZTKTile& tile) const override { return tile.Size; }
};

// Hands out full-tile blocks (Bpp * 4096 bytes, from TZTKTileBlocks) and keeps released ones
// in one free list per pixel size for reuse, so blocks of one list are interchangeable.
class TZTKCachingMemoryAllocator final : public TZTKCustomMemoryAllocator {
public:
  explicit TZTKCachingMemoryAllocator(int64_t maxMemorySize);
  ~TZTKCachingMemoryAllocator() override;

  void Allocate(TZTKTile& tile) override;
  void Release(TZTKTile& tile) override;
  void Trim() override;
  void Discard(int64_t required) override;
  int64_t Available(uint8_t bpp) const override;
  int64_t HeldBytes(const TZTKTile& tile) const override { return int64_t(tile.Bpp) * ZTKTileSize * ZTKTileSize; }

  // Bytes held in the free lists.
  int64_t CacheSize() const { return FCacheSize.load(std::memory_order_acquire); }
  // Counted as allocated for the allocator's own bookkeeping while it exists.
  static constexpr int64_t BookkeepingSize = 512000;

private:
  // Frees cached blocks, largest pixel size first, until target bytes are freed or the lists
  // are empty. The caller holds FLock.
  void FreeCachedBlocks(int64_t target);
  // Room left within the usable size, counting cached blocks as used.
  int64_t Uncommitted() const;

  TZTKSpinLock FLock;
  std::atomic<int64_t> FCacheSize{0};
  std::array<std::vector<uint8_t*>, ZTKMaxBpp> FCache;
};
