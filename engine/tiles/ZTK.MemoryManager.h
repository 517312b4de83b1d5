#pragma once
// The engine's root object: it holds the settings fixed before the first pixel exists
// (budget, swap folder and name, allocator kind), creates the allocator and the tile cache,
// and answers questions about free memory. One exists per process at a time.

#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/tiles/ZTK.MemoryAllocator.h"
#include "engine/tiles/ZTK.TileCache.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>

enum class TZTKMemoryManagerAllocator : uint8_t { Default, Caching };
enum class TZTKMemoryManagerMemory : uint8_t { Physical, Virtual };

class TZTKMemoryManager {
public:
  // The largest budget accepted.
  static constexpr int64_t MaxUsableMemory = std::numeric_limits<int64_t>::max();
  // Disk space kept free when the swap's room is reported.
  static constexpr int64_t FreeDiskReserve = int64_t(30) << 20;

  // A manager with half the physical memory as budget and the default swap folder; it
  // becomes the global MemoryManager(). Raises EVelmiraError when another manager exists.
  TZTKMemoryManager();
  // Deletes the swap files. All tiles must have been released before.
  ~TZTKMemoryManager();
  TZTKMemoryManager(const TZTKMemoryManager&) = delete;
  TZTKMemoryManager& operator=(const TZTKMemoryManager&) = delete;

  // The swap folder used when none is set: a private folder of this user in the system's
  // temporary folder.
  static QString DefaultTempDir();

  // The setters change nothing once the manager is initialised.
  int64_t MaxMemoryByte() const { return FMaxMemoryByte; }
  void SetMaxMemoryByte(int64_t value);
  int32_t MaxMemoryPercent() const { return FMaxMemoryPercent; }
  // Sets the budget to value percent (clamped to 1..100) of the physical memory, rounded.
  void SetMaxMemoryPercent(int32_t value);
  QString TempDir() const { return FTempDir; }
  void SetTempDir(const QString& value);
  QString TempName() const { return FTempName; }
  void SetTempName(const QString& value);

  bool Initialized() const { return FInitialized; }
  // Free bytes of the swap folder, less the reserve, at the last AvailableFreeMemory.
  int64_t FreeDisk() const { return FFreeDisk.load(std::memory_order_acquire); }
  // nullptr before Initialize.
  TZTKTileCache* Cache() const { return FCache.get(); }
  TZTKCustomMemoryAllocator* Allocator() const { return FAllocator.get(); }
  // The pool of the views' back buffers, shared by all views.
  TZTKBackBufferCache& BackBuffers() const { return *FBackBuffers; }

  // Makes the swap folder private, creates the allocator of the given kind and the cache,
  // and freezes the settings. Does nothing when already initialised. Raises EZTKSwapError
  // for a swap folder that cannot be made private and EVelmiraError for an unknown
  // allocator or a bad swap file name; the manager then stays uninitialised.
  void Initialize(TZTKMemoryManagerAllocator allocator = TZTKMemoryManagerAllocator::Default);
  // Evicts and frees cached blocks until bytes (at most a quarter of the budget) are free.
  void ReserveMemory(int64_t bytes);
  // The budget less the pixel bytes in use, plus for Virtual the room left for swapping.
  int64_t AvailableFreeMemory(TZTKMemoryManagerMemory memory);

private:
  int64_t FMaxMemoryByte = 0;
  int32_t FMaxMemoryPercent = 0;
  QString FTempDir;
  QString FTempName = QStringLiteral("ZTK");
  bool FInitialized = false;
  std::atomic<int64_t> FFreeDisk{std::numeric_limits<int64_t>::max()};
  std::unique_ptr<TZTKCustomMemoryAllocator> FAllocator;
  std::unique_ptr<TZTKTileCache> FCache;
  std::unique_ptr<TZTKBackBufferCache> FBackBuffers = std::make_unique<TZTKBackBufferCache>();
};

// The process's memory manager, or nullptr.
TZTKMemoryManager* MemoryManager();
