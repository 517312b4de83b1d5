#include "engine/tiles/ZTK.MemoryAllocator.h"

#include "engine/base/ZTK.Logger.h"

#include <algorithm>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <new>

namespace {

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

}  // namespace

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
  tile.Data = NewBlock(tile.Size);
  FAllocated.fetch_add(tile.Size, std::memory_order_acq_rel);
}

void TZTKDefaultMemoryAllocator::Release(TZTKTile& tile) {
  std::free(tile.Data);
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
  for (std::vector<uint8_t*>& list : FCache) {
    for (uint8_t* block : list) {
      std::free(block);
    }
    list.clear();
  }
  FCacheSize.store(0, std::memory_order_release);
  FAllocated.fetch_sub(BookkeepingSize, std::memory_order_acq_rel);
}

int64_t TZTKCachingMemoryAllocator::Uncommitted() const {
  return std::max<int64_t>(0, UsableSize() - CacheSize() - Allocated());
}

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
      tile.Data = NewBlock(std::size_t(block));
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

void TZTKCachingMemoryAllocator::FreeCachedBlocks(int64_t target) {
  int64_t freed = 0;
  for (int bpp = ZTKMaxBpp; bpp >= 1 && freed < target;) {
    std::vector<uint8_t*>& list = FCache[bpp - 1];
    if (list.empty()) {
      --bpp;
      continue;
    }
    const int64_t block = BlockSize(uint8_t(bpp));
    std::free(list.back());
    list.pop_back();
    FCacheSize.fetch_sub(block, std::memory_order_acq_rel);
    freed += block;
  }
}
