/*
 * Answers whether an operation's memory or a document's size is acceptable. IsMemoryOk takes its
 * figures through ICheckMemoryFigures, behind which stands either the memory manager or an object
 * given by the caller.
 */
#include "app/services/Velmira.Check.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"

#include <utility>

namespace {

// Forwards to the manager and shares its ownership, so the manager lives at least as long as the
// check.
class TMemoryManagerFigures : public ICheckMemoryFigures {
public:
  explicit TMemoryManagerFigures(std::shared_ptr<TZTKMemoryManager> manager) : FManager(std::move(manager)) {}
  int64_t AvailableFreeMemory(TZTKMemoryManagerMemory memory) override { return FManager->AvailableFreeMemory(memory); }
  int64_t FreeDisk() override { return FManager->FreeDisk(); }
  void ReserveMemory(int64_t bytes) override { FManager->ReserveMemory(bytes); }

private:
  std::shared_ptr<TZTKMemoryManager> FManager;
};

} // namespace

TCheck::TCheck(std::shared_ptr<TZTKMemoryManager> memoryManager)
    : FFigures(std::make_shared<TMemoryManagerFigures>(std::move(memoryManager))) {}

TCheck::TCheck(std::shared_ptr<ICheckMemoryFigures> figures) : FFigures(std::move(figures)) {}

bool TCheck::IsMemoryOk(TCheckMemory memory, int64_t required) {
  // Must come before FreeDisk, which returns the figure this call measured.
  const int64_t available = FFigures->AvailableFreeMemory(
      memory == TCheckMemory::Physical ? TZTKMemoryManagerMemory::Physical : TZTKMemoryManagerMemory::Virtual);
  TLog<TCheck>::Verbose("Available memory: %lld", static_cast<long long>(available));
  // Equal figures reserve nothing, yet still fail the strict comparison below. With 100 required
  // and -50 available the shortfall is 150.
  if (memory == TCheckMemory::Physical && available < required) {
    // Overflow-free: both sides are at most int64 max and available may be negative.
    const int64_t shortfall = available < 0 && required > INT64_MAX + available ? INT64_MAX : required - available;
    TLog<TCheck>::Info("Reserving physical memory: %lld", static_cast<long long>(shortfall));
    FFigures->ReserveMemory(shortfall);
  }
  // Uses the figure from before the reservation, so a request that needed one fails this time. The
  // disk, at least 15,728,640 bytes, is looked at only if the memory suffices.
  const bool ok = required < available && FFigures->FreeDisk() >= MinFreeDisk;
  if (!ok)
    TLog<TCheck>::Error("Not enough memory available: %lld > %lld", static_cast<long long>(required),
                        static_cast<long long>(available));
  return ok;
}

bool TCheck::IsSizeOk(int32_t width, int32_t height) {
  // Both limits are inclusive, and each side is checked alone, not the area.
  if (width >= 1 && width <= MaxSize && height >= 1 && height <= MaxSize)
    return true;
  TLog<TCheck>::Error("Unsupported size: %dx%d", width, height);
  return false;
}

void RegisterCheckTypes() { TTypesRegistry::Add<ICheck, TCheck>().AsSingleton(); }
