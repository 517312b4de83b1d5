/*
 * Builds the allocator and the tile cache from settings that are open to change until Initialize
 * succeeds, then reports and frees memory through them. The constructor enters the object in one
 * process-wide pointer and the destructor clears it. The cache works on a reference to the
 * allocator, which fixes the order of creation and teardown. ReserveMemory and the destructor
 * first wait for the reclaimer, whose managers still hold tiles.
 */
#include "engine/tiles/ZTK.MemoryManager.h"

#include "engine/base/ZTK.Platform.h"
#include "engine/tiles/ZTK.SwapFolder.h"
#include "engine/tiles/ZTK.TileManagerReclaimer.h"

#include <QDir>

#include <algorithm>
#include <unistd.h>

namespace {

std::atomic<TZTKMemoryManager*> CurrentManager{nullptr};

// a / b rounded to the nearest integer, halves to even; a >= 0, b > 0.
int64_t RoundedQuotient(int64_t a, int64_t b) {
  const int64_t quotient = a / b;
  const int64_t twice = 2 * (a % b);
  // Twice the remainder is compared with b, which needs no fractions: 7 / 2 ties on the odd 3 and
  // goes up to 4, while 5 / 2 ties on the even 2 and stays.
  return twice > b || (twice == b && quotient % 2 != 0) ? quotient + 1 : quotient;
}

// The name is joined to the swap folder, so a slash or ".." could lead out of it.
bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

std::unique_ptr<TZTKCustomMemoryAllocator> MakeAllocator(TZTKMemoryManagerAllocator kind, int64_t size) {
  switch (kind) {
    case TZTKMemoryManagerAllocator::Default:
      return std::make_unique<TZTKDefaultMemoryAllocator>(size);
    case TZTKMemoryManagerAllocator::Caching:
      return std::make_unique<TZTKCachingMemoryAllocator>(size);
  }
  throw EVelmiraError("Unsupported ZTK memory manager allocator");
}

}  // namespace

TZTKMemoryManager* MemoryManager() {
  return CurrentManager.load(std::memory_order_acquire);
}

TZTKMemoryManager::TZTKMemoryManager() : FTempDir(DefaultTempDir()) {
  SetMaxMemoryPercent(50);
  TZTKMemoryManager* none = nullptr;
  // Succeeds only while the pointer is null. After the throw the destructor does not run, so the
  // manager already registered stays in place.
  if (!CurrentManager.compare_exchange_strong(none, this, std::memory_order_acq_rel)) {
    throw EVelmiraError("A ZTK memory manager already exists");
  }
}

TZTKMemoryManager::~TZTKMemoryManager() {
  // Managers given up to the reclaimer still hold tiles of this cache.
  TZTKTileManagerReclaimer::Instance().WaitUntilIdle();
  // The cache refers to the allocator and must go first. The global pointer is cleared last, so
  // MemoryManager() still answers this object during the teardown.
  FCache.reset();
  FAllocator.reset();
  CurrentManager.store(nullptr, std::memory_order_release);
}

QString TZTKMemoryManager::DefaultTempDir() {
  return QDir(QDir::tempPath()).filePath(QStringLiteral("ZTK-%1").arg(::geteuid()));
}

void TZTKMemoryManager::SetMaxMemoryByte(int64_t value) {
  if (!FInitialized) {
    FMaxMemoryByte = std::min(value, MaxUsableMemory);
  }
}

void TZTKMemoryManager::SetMaxMemoryPercent(int32_t value) {
  if (FInitialized) {
    return;
  }
  // Below 1 % there would be no budget at all and every tile lock would fail.
  FMaxMemoryPercent = std::clamp(value, 1, 100);
  FMaxMemoryByte = std::min(RoundedQuotient(ZTKPhysicalMemory() * FMaxMemoryPercent, 100), MaxUsableMemory);
}

void TZTKMemoryManager::SetTempDir(const QString& value) {
  if (!FInitialized) {
    FTempDir = value;
  }
}

void TZTKMemoryManager::SetTempName(const QString& value) {
  if (!FInitialized) {
    FTempName = value;
  }
}

void TZTKMemoryManager::Initialize(TZTKMemoryManagerAllocator allocator) {
  if (FInitialized) {
    return;
  }
  const int64_t cacheSize = std::min(FMaxMemoryByte, MaxUsableMemory);
  if (!IsPlainFileName(FTempName)) {
    throw EVelmiraError(QStringLiteral("Invalid swap file name \"%1\"").arg(FTempName));
  }
  FTempDir = QDir::cleanPath(FTempDir.isEmpty() ? DefaultTempDir() : FTempDir);
  ZTKEnsurePrivateFolder(FTempDir);
  FAllocator = MakeAllocator(allocator, cacheSize);
  FCache = std::make_unique<TZTKTileCache>(cacheSize, QDir(FTempDir).filePath(FTempName), *FAllocator);
  // Set last: when a step above throws, the setters still work and Initialize can be called again.
  FInitialized = true;
}

void TZTKMemoryManager::ReserveMemory(int64_t bytes) {
  if (!FInitialized) {
    return;
  }
  // With a budget of 1000 bytes a request for 400 is cut to 250; a negative budget counts as 0.
  bytes = std::min(bytes, RoundedQuotient(std::max<int64_t>(0, FMaxMemoryByte), 4));
  // The memory of managers already given up comes back before anything is evicted for room.
  TZTKTileManagerReclaimer::Instance().WaitUntilIdle();
  FCache->MakeRoom(bytes);
  FAllocator->Discard(bytes);
}

int64_t TZTKMemoryManager::AvailableFreeMemory(TZTKMemoryManagerMemory memory) {
  // Stored for Physical too, since FreeDisk() answers the value of the last call. With 20 MB free,
  // the 30 MB reserve leaves 0 instead of a negative number.
  FFreeDisk.store(std::max<int64_t>(0, ZTKFreeDiskSpace(FTempDir) - FreeDiskReserve), std::memory_order_release);
  const int64_t inUse = FCache != nullptr ? FCache->CurrentSize() : 0;
  int64_t result = FMaxMemoryByte - inUse;
  if (memory == TZTKMemoryManagerMemory::Virtual && FCache != nullptr) {
    result += std::min(FreeDisk(), FCache->Swap().Available());
  }
  return result;
}
