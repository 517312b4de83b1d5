/*
 * Hands heap blocks to plug-ins and keeps each live address in FLive, guarded by FLock, so that
 * Realloc and Release act only on blocks given out here. Reserve and Available go to the memory
 * manager instead and leave those blocks alone. The entries are static functions behind the
 * pointers in FBlock and find the factory through MemoryBlockInstance.
 */
#include "plugins/blocks/Velmira.PluginHost.MemoryBlock.h"

#include "engine/tiles/ZTK.MemoryManager.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

TPluginMemoryBlockFactory* MemoryBlockInstance = nullptr;

TPluginMemoryBlockFactory& LiveMemoryBlock() {
  if (!MemoryBlockInstance)
    throw EVelmiraError(QStringLiteral("The memory block is gone"));
  return *MemoryBlockInstance;
}

template <class TResult, class TWork>
TResult MemoryBlockEntry(const char* entry, TResult failure, TWork&& work) {
  return PluginBlockEntry<TPluginMemoryBlock>(entry, failure, std::forward<TWork>(work));
}

// No single block may exceed the machine's physical memory: larger requests could never be
// served without thrashing, and the heap's answer to them is not always a null pointer.
uint64_t LargestBlock() {
  // Measured once, on first use. With 4,194,304 pages of 4096 bytes the limit is 16 GiB; when
  // sysconf gives no positive answer it is 4 GiB.
  static const uint64_t largest = [] {
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? uint64_t(pages) * uint64_t(pageSize) : uint64_t(1) << 32;
  }();
  return largest;
}

}  // namespace

struct TPluginMemoryEntries {
  // The heap's block of size bytes, or null when it cannot be had.
  static void* Take(void* old, uint64_t size) {
    // Refusing does not touch the old block, just as a failed realloc leaves it valid. Recording
    // the result in FLive is left to the caller.
    if (size > LargestBlock())
      return nullptr;
    return old ? std::realloc(old, std::size_t(size)) : std::malloc(std::size_t(size));
  }

  static int32_t Alloc(void** p, uint64_t size) {
    return MemoryBlockEntry("Alloc", PLUGIN_ERROR, [&] {
      if (!p)
        return PLUGIN_INVALID;
      *p = nullptr;
      // Success with a null pointer: nothing is allocated or recorded.
      if (size == 0)
        return PLUGIN_OK;
      TPluginMemoryBlockFactory& self = LiveMemoryBlock();
      void* block = Take(nullptr, size);
      if (!block)
        return PLUGIN_ERROR;
      std::lock_guard lock(self.FLock);
      self.FLive.insert(block);
      *p = block;
      return PLUGIN_OK;
    });
  }

  static int32_t Realloc(void** p, uint64_t size) {
    return MemoryBlockEntry("Realloc", PLUGIN_ERROR, [&] {
      if (!p)
        return PLUGIN_INVALID;
      // Decided before FLock is taken, because Alloc takes that lock itself.
      if (!*p)
        return Alloc(p, size);
      TPluginMemoryBlockFactory& self = LiveMemoryBlock();
      std::lock_guard lock(self.FLock);
      const auto found = self.FLive.find(*p);
      if (found == self.FLive.end())
        return PLUGIN_INVALID;
      if (size == 0) {
        std::free(*p);
        self.FLive.erase(found);
        *p = nullptr;
        return PLUGIN_OK;
      }
      void* block = Take(*p, size);
      // The old block is still valid and still recorded, and *p still points to it.
      if (!block)
        return PLUGIN_ERROR;
      // The lock is still held from before the realloc. Once a block moves, the heap may give its
      // old address to another Alloc, whose insert must wait until the stale entry is gone.
      self.FLive.erase(found);
      self.FLive.insert(block);
      *p = block;
      return PLUGIN_OK;
    });
  }

  static int32_t Release(void** p) {
    return MemoryBlockEntry("Release", PLUGIN_ERROR, [&] {
      if (!p)
        return PLUGIN_INVALID;
      // Cleared even when the block is then refused, so a second Release through the same variable
      // finds null and succeeds.
      void* block = std::exchange(*p, nullptr);
      if (!block)
        return PLUGIN_OK;
      TPluginMemoryBlockFactory& self = LiveMemoryBlock();
      std::lock_guard lock(self.FLock);
      // A block this host never gave out, or gave back already, is not the heap's to free.
      if (self.FLive.erase(block) == 0)
        return PLUGIN_INVALID;
      std::free(block);
      return PLUGIN_OK;
    });
  }

  static int32_t Reserve(uint64_t maxValue) {
    return MemoryBlockEntry("Reserve", PLUGIN_ERROR, [&] {
      TZTKMemoryManager* manager = LiveMemoryBlock().Manager();
      if (!manager)
        return PLUGIN_ERROR;
      // Capped before the cast, since a larger value would turn negative as int64_t.
      manager->ReserveMemory(int64_t(std::min<uint64_t>(maxValue, std::numeric_limits<int64_t>::max())));
      return PLUGIN_OK;
    });
  }

  static uint64_t Available() {
    return MemoryBlockEntry("Available", uint64_t{0}, [&] {
      TZTKMemoryManager* manager = LiveMemoryBlock().Manager();
      // A negative figure becomes 0; cast directly, -1 would read as an enormous amount.
      return manager ? uint64_t(std::max<int64_t>(0, manager->AvailableFreeMemory(TZTKMemoryManagerMemory::Physical)))
                     : uint64_t{0};
    });
  }
};

TPluginMemoryBlockFactory::TPluginMemoryBlockFactory() : TPluginMemoryBlockFactory(nullptr) {}

TPluginMemoryBlockFactory::TPluginMemoryBlockFactory(TZTKMemoryManager* memoryManager)
    : FMemoryManager(memoryManager) {
  Fill();
  MemoryBlockInstance = this;
}

TPluginMemoryBlockFactory::~TPluginMemoryBlockFactory() {
  // Leaves the pointer alone when a newer factory has replaced this one.
  if (MemoryBlockInstance == this)
    MemoryBlockInstance = nullptr;
}

void TPluginMemoryBlockFactory::Fill() {
  using E = TPluginMemoryEntries;
  FBlock.BlockVersion = 1;
  FBlock.Alloc = &E::Alloc;
  FBlock.Realloc = &E::Realloc;
  FBlock.Release = &E::Release;
  FBlock.Reserve = &E::Reserve;
  FBlock.Available = &E::Available;
}

void TPluginMemoryBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>&) {
  Fill();
}

TZTKMemoryManager* TPluginMemoryBlockFactory::Manager() const {
  // Looked up on each call, so without a manager of its own the factory follows the global one.
  return FMemoryManager ? FMemoryManager : MemoryManager();
}

std::size_t TPluginMemoryBlockFactory::LiveBlocks() const {
  std::lock_guard lock(FLock);
  return FLive.size();
}
