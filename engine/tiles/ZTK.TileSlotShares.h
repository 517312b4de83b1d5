#pragma once
// Counts, process-wide, the tile managers that started to share another manager's slot
// table. Only a manager joining makes a table shared, so whoever found a manager's table its
// own (TZTKTileManager::SlotsShared false) may trust that answer, without the table list's
// lock, while the count stays the same.

#include <atomic>
#include <cstdint>

class TZTKTileSlotShares {
public:
  static uint64_t Count() { return FCount.load(std::memory_order_acquire); }
  // Before the manager joins the table.
  static void Add() { FCount.fetch_add(1, std::memory_order_acq_rel); }

private:
  static constinit inline std::atomic<uint64_t> FCount{0};
};
