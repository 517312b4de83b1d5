/*
 * Hands out and takes back the pixel memory of tiles while counting the bytes against a budget.
 * Full-size blocks are cut from large aligned chunks, kept apart by bytes per pixel, each kind
 * under its own lock. The default allocator sends full tiles there and the others to the heap; the
 * caching one keeps released blocks in lists for reuse and passes them down when the budget runs
 * short or it is destroyed. A tile must be released with the Bpp, Width, Height and Size it was
 * allocated with, since these choose the path and the amount uncounted.
 */
#include "engine/tiles/ZTK.MemoryAllocator.h"

#include "engine/base/ZTK.Logger.h"

#include <algorithm>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <new>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Blocks not handed out are marked unreadable for the address sanitizer, so that it still
// catches a read of a released tile's pixels, as it does for the heap.
void Poison([[maybe_unused]] const uint8_t* at, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_POISON_MEMORY_REGION(at, size);
#endif
}

void Unpoison([[maybe_unused]] const uint8_t* at, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_UNPOISON_MEMORY_REGION(at, size);
#endif
}

uint8_t* NewBlock(std::size_t size) {
  auto* block = static_cast<uint8_t*>(std::malloc(size));
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  return block;
}

int64_t BlockSize(uint8_t bpp) {
  return int64_t(bpp) * ZTKTileSize * ZTKTileSize;
}

// Both dimensions must match: a tile cut short on one side counts as partial and takes the heap
// path in the default allocator.
bool IsFullTile(const TZTKTile& tile) {
  return tile.Width == ZTKTileSize && tile.Height == ZTKTileSize;
}

// ChunkBytes of fresh memory aligned to ChunkBytes, marked for huge pages; nullptr when the
// system has none.
uint8_t* MapChunk() {
  constexpr std::size_t chunk = TZTKTileBlocks::ChunkBytes;
  // Twice the size is mapped because mmap aligns only to pages; an aligned chunk then lies
  // somewhere inside. A start at 2.25 chunks gives an aligned base at 3, with 0.75 of a chunk cut
  // off in front and 0.25 behind.
  void* at = mmap(nullptr, 2 * chunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (at == MAP_FAILED) {
    return nullptr;
  }
  auto* start = static_cast<uint8_t*>(at);
  auto* aligned = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(start) + chunk - 1) & ~(chunk - 1));
  if (aligned != start) {
    munmap(start, std::size_t(aligned - start));
  }
  // The tail is never empty: aligned lies less than one chunk past start, and if they are equal a
  // whole chunk is returned here.
  munmap(aligned + chunk, std::size_t(start + 2 * chunk - (aligned + chunk)));
#ifdef MADV_HUGEPAGE
  // Only advice: without huge pages the chunk works as well, on small pages.
  madvise(aligned, chunk, MADV_HUGEPAGE);
#endif
  Poison(aligned, chunk);
  return aligned;
}

}  // namespace

// TZTKTileBlocks
// =============================================================================

namespace {

// Rounds down, so bytes left over at the end of a chunk are never handed out.
int32_t BlocksPerChunk(uint8_t bpp) {
  return int32_t(TZTKTileBlocks::ChunkBytes / std::size_t(BlockSize(bpp)));
}

}  // namespace

// Unmaps only chunks with no block out; a chunk still in use stays mapped, so pointers into it
// remain readable.
TZTKTileBlocks::~TZTKTileBlocks() {
  for (TKind& kind : FKinds) {
    for (auto& [key, chunk] : kind.Chunks) {
      if (chunk->Used == 0) {
        Unpoison(chunk->Base, ChunkBytes);
        munmap(chunk->Base, ChunkBytes);
      }
    }
  }
}

uint8_t* TZTKTileBlocks::Take(uint8_t bpp) {
  TKind& kind = FKinds[std::size_t(bpp - 1)];
  const std::size_t size = std::size_t(BlockSize(bpp));
  const std::lock_guard<std::mutex> guard(kind.Lock);
  if (kind.Room.empty()) {
    // Room first, so that nothing can fail once the chunk is mapped.
    kind.Room.reserve(kind.Chunks.size() + 1);
    kind.Chunks.reserve(kind.Chunks.size() + 1);
    auto chunk = std::make_unique<TChunk>();
    chunk->Base = MapChunk();
    if (chunk->Base == nullptr) {
      throw std::bad_alloc();
    }
    // Index 0 is right because this branch runs only when the room list is empty.
    chunk->Room = 0;
    kind.Room.push_back(chunk.get());
    const uintptr_t key = reinterpret_cast<uintptr_t>(chunk->Base) / ChunkBytes;
    kind.Chunks.emplace(key, std::move(chunk));
    FMapped.fetch_add(int64_t(ChunkBytes), std::memory_order_acq_rel);
  }
  // The last chunk with room: the kept empty one is first, so partly used chunks fill up
  // before it is touched.
  TChunk* chunk = kind.Room.back();
  uint8_t* block;
  if (!chunk->Free.empty()) {
    block = chunk->Base + std::size_t(chunk->Free.back()) * size;
    chunk->Free.pop_back();
  } else {
    // Carved counts the blocks ever cut from the chunk, so fresh memory is touched only when no
    // returned block is free.
    block = chunk->Base + std::size_t(chunk->Carved++) * size;
  }
  if (chunk == kind.Spare) {
    kind.Spare = nullptr;
  }
  // A full chunk leaves the room list, and SIZE_MAX records that it has no index there. It was
  // taken from the back, so pop_back removes the right entry.
  if (++chunk->Used == BlocksPerChunk(bpp)) {
    kind.Room.pop_back();
    chunk->Room = SIZE_MAX;
  }
  Unpoison(block, size);
  return block;
}

void TZTKTileBlocks::Give(uint8_t bpp, uint8_t* block) noexcept {
  TKind& kind = FKinds[std::size_t(bpp - 1)];
  const std::size_t size = std::size_t(BlockSize(bpp));
  // Poisoned before the block is listed as free; done later, it could undo the Unpoison of a
  // thread that had just taken the block.
  Poison(block, size);
  const std::lock_guard<std::mutex> guard(kind.Lock);
  // Chunks are aligned to their own size, so dividing any address inside one by ChunkBytes gives
  // its key. The block must come from Take with the same bpp.
  TChunk* chunk = kind.Chunks.find(reinterpret_cast<uintptr_t>(block) / ChunkBytes)->second.get();
  chunk->Free.push_back(uint16_t(std::size_t(block - chunk->Base) / size));
  if (chunk->Room == SIZE_MAX) {
    chunk->Room = kind.Room.size();
    kind.Room.push_back(chunk);
  }
  if (--chunk->Used > 0) {
    return;
  }
  // One empty chunk per kind is kept, so a tile taken and released repeatedly at a chunk boundary
  // does not map and unmap each time.
  if (kind.Spare != nullptr) {
    Unmap(kind, chunk);
    return;
  }
  kind.Spare = chunk;
  // Moves the spare to the front, where Take reaches it last; the chunk displaced from there gets
  // the spare's old index.
  std::swap(kind.Room[chunk->Room], kind.Room.front());
  kind.Room[chunk->Room]->Room = chunk->Room;
  chunk->Room = 0;
}

void TZTKTileBlocks::Unmap(TKind& kind, TChunk* chunk) noexcept {
  const std::size_t at = chunk->Room;
  kind.Room[at] = kind.Room.back();
  kind.Room[at]->Room = at;
  kind.Room.pop_back();
  // Saved first, because the erase destroys the chunk record.
  uint8_t* const base = chunk->Base;
  kind.Chunks.erase(reinterpret_cast<uintptr_t>(base) / ChunkBytes);
  // Shadow marks outlive the mapping, and would otherwise hit whatever is mapped at this address
  // next.
  Unpoison(base, ChunkBytes);
  munmap(base, ChunkBytes);
  FMapped.fetch_sub(int64_t(ChunkBytes), std::memory_order_acq_rel);
}

// TZTKCustomMemoryAllocator
// =============================================================================

TZTKCustomMemoryAllocator::TZTKCustomMemoryAllocator(int64_t maxMemorySize) : FMaxSize(maxMemorySize) {}

TZTKCustomMemoryAllocator::~TZTKCustomMemoryAllocator() {
  if (Allocated() != 0) {
    TZTKLogger::Error(QStringLiteral("There is still memory allocated!"));
  }
}

int64_t TZTKCustomMemoryAllocator::UsableSize() const {
  return FBudget != nullptr ? FBudget->MaxUseableSize() : FMaxSize;
}

// TZTKDefaultMemoryAllocator
// =============================================================================

TZTKDefaultMemoryAllocator::TZTKDefaultMemoryAllocator(int64_t maxMemorySize)
    : TZTKCustomMemoryAllocator(maxMemorySize) {
#ifdef __GLIBC__
  // Tiles come and go a whole layer at a time (a merge, a new document, an undo). Trimmed
  // after every wave, the heap would fault each page of the next one in again, and those
  // faults serialise the threads that fill tiles.
  mallopt(M_TRIM_THRESHOLD, int(RetainedHeapBytes));
#endif
}

void TZTKDefaultMemoryAllocator::Allocate(TZTKTile& tile) {
  tile.Data = IsFullTile(tile) ? FBlocks.Take(tile.Bpp) : NewBlock(tile.Size);
  // Counted after the memory is obtained, so a bad_alloc leaves the total unchanged.
  FAllocated.fetch_add(tile.Size, std::memory_order_acq_rel);
}

void TZTKDefaultMemoryAllocator::Release(TZTKTile& tile) {
  if (IsFullTile(tile)) {
    FBlocks.Give(tile.Bpp, tile.Data);
  } else {
    std::free(tile.Data);
  }
  tile.Data = nullptr;
  FAllocated.fetch_sub(tile.Size, std::memory_order_acq_rel);
}

int64_t TZTKDefaultMemoryAllocator::Available(uint8_t) const {
  return std::max<int64_t>(0, UsableSize() - Allocated());
}

// TZTKCachingMemoryAllocator
// =============================================================================

TZTKCachingMemoryAllocator::TZTKCachingMemoryAllocator(int64_t maxMemorySize)
    : TZTKCustomMemoryAllocator(maxMemorySize) {
  for (std::vector<uint8_t*>& list : FCache) {
    list.reserve(1000);
  }
  FAllocated.fetch_add(BookkeepingSize, std::memory_order_acq_rel);
}

TZTKCachingMemoryAllocator::~TZTKCachingMemoryAllocator() {
  for (int bpp = 1; bpp <= ZTKMaxBpp; ++bpp) {
    std::vector<uint8_t*>& list = FCache[std::size_t(bpp - 1)];
    for (uint8_t* block : list) {
      FBlocks.Give(uint8_t(bpp), block);
    }
    list.clear();
  }
  FCacheSize.store(0, std::memory_order_release);
  // Takes back the constructor's charge before the base destructor checks that nothing is still
  // allocated.
  FAllocated.fetch_sub(BookkeepingSize, std::memory_order_acq_rel);
}

int64_t TZTKCachingMemoryAllocator::Uncommitted() const {
  return std::max<int64_t>(0, UsableSize() - CacheSize() - Allocated());
}

// Every tile gets and is charged a whole block, even a partial one. Reusing a cached block moves
// its bytes from the cache count to the allocated count, leaving Uncommitted as it was.
void TZTKCachingMemoryAllocator::Allocate(TZTKTile& tile) {
  const int64_t block = BlockSize(tile.Bpp);
  {
    TZTKSpinLockGuard guard(FLock);
    std::vector<uint8_t*>& list = FCache[tile.Bpp - 1];
    if (!list.empty()) {
      tile.Data = list.back();
      list.pop_back();
      FCacheSize.fetch_sub(block, std::memory_order_acq_rel);
    } else {
      if (Uncommitted() < block) {
        FreeCachedBlocks(2 * block);
      }
      tile.Data = FBlocks.Take(tile.Bpp);
    }
  }
  FAllocated.fetch_add(block, std::memory_order_acq_rel);
}

void TZTKCachingMemoryAllocator::Release(TZTKTile& tile) {
  const int64_t block = BlockSize(tile.Bpp);
  {
    TZTKSpinLockGuard guard(FLock);
    FCache[tile.Bpp - 1].push_back(tile.Data);
    FCacheSize.fetch_add(block, std::memory_order_acq_rel);
    tile.Data = nullptr;
  }
  FAllocated.fetch_sub(block, std::memory_order_acq_rel);
}

void TZTKCachingMemoryAllocator::Trim() {
  const int64_t over = UsableSize() - CacheSize() - Allocated();
  if (over < 0) {
    TZTKSpinLockGuard guard(FLock);
    // With 100 usable, 30 cached and 90 allocated, over is -20 and the target 40, so the whole
    // cache of 30 goes.
    FreeCachedBlocks(-2 * over);
  }
}

void TZTKCachingMemoryAllocator::Discard(int64_t required) {
  const int64_t free = Uncommitted();
  if (free < required) {
    TZTKSpinLockGuard guard(FLock);
    FreeCachedBlocks(required - free);
  }
}

int64_t TZTKCachingMemoryAllocator::Available(uint8_t) const {
  // Cached blocks count as available: they can be reused or freed.
  return std::max<int64_t>(0, UsableSize() - Allocated());
}

// The caller holds FLock. Frees from the largest bpp down until the target is met or the cache is
// empty, and may overshoot by part of a block: a target of 5 one-byte-per-pixel blocks, met from
// bpp 4, frees 8.
void TZTKCachingMemoryAllocator::FreeCachedBlocks(int64_t target) {
  int64_t freed = 0;
  for (int bpp = ZTKMaxBpp; bpp >= 1 && freed < target;) {
    std::vector<uint8_t*>& list = FCache[bpp - 1];
    if (list.empty()) {
      --bpp;
      continue;
    }
    const int64_t block = BlockSize(uint8_t(bpp));
    FBlocks.Give(uint8_t(bpp), list.back());
    list.pop_back();
    FCacheSize.fetch_sub(block, std::memory_order_acq_rel);
    freed += block;
  }
}
