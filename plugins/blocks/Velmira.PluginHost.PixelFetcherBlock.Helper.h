#pragma once
// The pixel fetchers of the running call: each plug-in access names one by the address of its
// record, which is accepted only when this call issued it and its ID still names its fetcher.
// Fetcher entries run once per pixel, so each thread remembers the record it validated last
// and the call it belongs to, and checks again only when either changes.

#include "core/Core.Container.h"
#include "plugins/blocks/Velmira.PluginHost.RecordStore.h"
#include "plugins/velmira_plugin.h"

#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <unordered_map>

class TPixelFetcherFetcher;

class IPixelFetcherBlockHelper {
public:
  virtual ~IPixelFetcherBlockHelper();
  // The fetcher of a record of this call; null for anything else.
  virtual TPixelFetcherFetcher* GetFetcher(const void* pixelFetcher) = 0;
  // A new record of this call for fetcher.
  virtual pPluginPixelFetcherObject AddFetcher(const TPluginPixelFetcherObject& prototype,
                                               std::unique_ptr<TPixelFetcherFetcher> fetcher) = 0;
  // Frees every fetcher of the call; no record of it is accepted afterwards.
  virtual void ClearFetchers() = 0;
  virtual std::size_t FetcherCount() const = 0;
};

class TPixelFetcherBlockHelper : public IPixelFetcherBlockHelper {
public:
  using Inject = TInject<>;
  TPixelFetcherBlockHelper();
  ~TPixelFetcherBlockHelper() override;

  TPixelFetcherFetcher* GetFetcher(const void* pixelFetcher) override;
  pPluginPixelFetcherObject AddFetcher(const TPluginPixelFetcherObject& prototype,
                                       std::unique_ptr<TPixelFetcherFetcher> fetcher) override;
  void ClearFetchers() override;
  std::size_t FetcherCount() const override;

private:
  TPixelFetcherFetcher* Lookup(const void* pixelFetcher);

  // Which set of records is current; never repeats in the process, so that a thread's
  // memory of an earlier call or of another helper never matches.
  std::atomic<uint64_t> FGeneration;
  mutable std::shared_mutex FLock;
  // The records, at addresses no later call's records take, and the fetcher of each.
  TPluginRecordStore FRecords;
  std::unordered_map<const void*, std::unique_ptr<TPixelFetcherFetcher>> FFetchers;
};
