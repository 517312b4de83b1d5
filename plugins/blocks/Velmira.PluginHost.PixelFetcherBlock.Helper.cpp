/*
 * Hands out fetcher records and checks them on each access. AddFetcher stores the fetcher under
 * its record's address and writes the fetcher's address into the ID; GetFetcher requires both to
 * agree. A generation number lets a thread skip the locked look-up for the record it validated
 * last, until ClearFetchers changes the number.
 */
#include "plugins/blocks/Velmira.PluginHost.PixelFetcherBlock.Helper.h"

#include "plugins/blocks/Velmira.PluginHost.PixelFetcherBlock.Fetcher.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <utility>

namespace {

std::atomic<uint64_t> Generations{0};

uint64_t NextGeneration() {
  // The first number is 1, so the 0 in a fresh TLastValidated matches no helper.
  return Generations.fetch_add(1, std::memory_order_relaxed) + 1;
}

// What the calling thread validated last.
struct TLastValidated {
  const void* Record = nullptr;
  uint64_t Generation = 0;
  TPixelFetcherFetcher* Fetcher = nullptr;
};
// One memory per thread serves all helpers, which is why generations must be unique across the
// process.
thread_local TLastValidated Last;

uint64_t RecordID(const TPluginPixelFetcherObject& record) {
  uint64_t id;
  std::memcpy(&id, &record.ID, sizeof(id));
  return id;
}

}  // namespace

IPixelFetcherBlockHelper::~IPixelFetcherBlockHelper() = default;

TPixelFetcherBlockHelper::TPixelFetcherBlockHelper() : FGeneration(NextGeneration()) {}

TPixelFetcherBlockHelper::~TPixelFetcherBlockHelper() = default;

TPixelFetcherFetcher* TPixelFetcherBlockHelper::Lookup(const void* pixelFetcher) {
  std::shared_lock lock(FLock);
  const auto found = FFetchers.find(pixelFetcher);
  return found != FFetchers.end() ? found->second.get() : nullptr;
}

TPixelFetcherFetcher* TPixelFetcherBlockHelper::GetFetcher(const void* pixelFetcher) {
  if (!pixelFetcher)
    return nullptr;
  // Read before the look-up: if ClearFetchers runs in between, the remembered entry carries the
  // old number and is not used again.
  const uint64_t generation = FGeneration.load(std::memory_order_acquire);
  TPixelFetcherFetcher* fetcher = nullptr;
  if (Last.Record == pixelFetcher && Last.Generation == generation) {
    fetcher = Last.Fetcher;
  } else {
    fetcher = Lookup(pixelFetcher);
    if (!fetcher)
      return nullptr;
    Last = {pixelFetcher, generation, fetcher};
  }
  // The record is this call's, so it may be read; the plug-in may have overwritten its ID.
  const uint64_t id = RecordID(*static_cast<const TPluginPixelFetcherObject*>(pixelFetcher));
  return id != 0 && id == reinterpret_cast<uintptr_t>(fetcher) ? fetcher : nullptr;
}

pPluginPixelFetcherObject TPixelFetcherBlockHelper::AddFetcher(const TPluginPixelFetcherObject& prototype,
                                                              std::unique_ptr<TPixelFetcherFetcher> fetcher) {
  std::unique_lock lock(FLock);
  pPluginPixelFetcherObject record = FRecords.Make<TPluginPixelFetcherObject>(prototype);
  // The address must be taken before the fetcher is moved into the map below.
  record->ID = reinterpret_cast<uintptr_t>(fetcher.get());
  FFetchers.emplace(record, std::move(fetcher));
  return record;
}

void TPixelFetcherBlockHelper::ClearFetchers() {
  std::unique_lock lock(FLock);
  // The new number makes every thread's remembered fetcher stale.
  FGeneration.store(NextGeneration(), std::memory_order_release);
  // The fetchers move to a local, so their destructors, which release tiles, run after the unlock
  // below.
  auto fetchers = std::exchange(FFetchers, {});
  FRecords.Release();
  lock.unlock();
}

std::size_t TPixelFetcherBlockHelper::FetcherCount() const {
  std::shared_lock lock(FLock);
  return FFetchers.size();
}
