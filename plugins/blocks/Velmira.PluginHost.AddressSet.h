#pragma once
// The addresses of the records of one kind a plug-in call issued. Checks search it from any
// thread without a lock while one writer at a time adds to it: open addressing over a
// power-of-two table of atomic slots, at most half full, so that a search always meets an
// empty slot. A table that would pass half full is copied into one twice its size, which is
// then published; the old one stays until Clear, as a search may still be probing it.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TPluginAddressSet {
public:
  TPluginAddressSet();
  ~TPluginAddressSet();
  TPluginAddressSet(const TPluginAddressSet&) = delete;
  TPluginAddressSet& operator=(const TPluginAddressSet&) = delete;

  // Safe beside Insert on another thread; an address inserted before, in the order of the
  // threads' synchronisation, is found.
  bool Contains(const void* address) const {
    const TTable* table = FTable.load(std::memory_order_acquire);
    if (!table || !address)
      return false;
    for (std::size_t i = table->Start(address);; i = (i + 1) & table->Mask) {
      const void* item = table->Items[i].load(std::memory_order_acquire);
      if (item == address)
        return true;
      if (!item)
        return false;
    }
  }

  // One writer at a time; null is never stored.
  void Insert(const void* address);
  // Forgets every address and frees the tables: no search may run.
  void Clear();
  std::size_t Count() const { return FCount; }

private:
  struct TTable {
    explicit TTable(int32_t bits);
    // Fibonacci hashing: the product's top bits mix every bit of the address.
    std::size_t Start(const void* address) const {
      return std::size_t((uint64_t(reinterpret_cast<uintptr_t>(address)) * 0x9E3779B97F4A7C15ull) >> Shift);
    }
    std::unique_ptr<std::atomic<const void*>[]> Items;
    std::size_t Mask;
    int32_t Shift;
  };

  // Whether the address was new.
  static bool Put(TTable& table, const void* address);

  std::atomic<const TTable*> FTable{nullptr};
  std::vector<std::unique_ptr<TTable>> FTables;
  std::size_t FCount = 0;
};
