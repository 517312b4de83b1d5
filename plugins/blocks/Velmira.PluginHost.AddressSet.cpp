/*
 * Fills and empties the address tables that Contains searches: Insert stores through Put, growing
 * by publishing a copy of twice the size, and Clear drops every table.
 */
#include "plugins/blocks/Velmira.PluginHost.AddressSet.h"

namespace {

constexpr int32_t FirstBits = 6;

}  // namespace

TPluginAddressSet::TTable::TTable(int32_t bits)
    : Items(std::make_unique<std::atomic<const void*>[]>(std::size_t(1) << bits)),
      Mask((std::size_t(1) << bits) - 1),
      Shift(64 - bits) {}

TPluginAddressSet::TPluginAddressSet() = default;

TPluginAddressSet::~TPluginAddressSet() = default;

bool TPluginAddressSet::Put(TTable& table, const void* address) {
  for (std::size_t i = table.Start(address);; i = (i + 1) & table.Mask) {
    const void* item = table.Items[i].load(std::memory_order_relaxed);
    if (item == address)
      return false;
    if (!item) {
      // Release: whoever finds the address also sees the record written before it.
      table.Items[i].store(address, std::memory_order_release);
      return true;
    }
  }
}

void TPluginAddressSet::Insert(const void* address) {
  if (!address)
    return;
  TTable* table = FTables.empty() ? nullptr : FTables.back().get();
  // The first table has 64 slots and takes 32 addresses; an insert at that count, even of a
  // duplicate, moves to 64 - 58 + 1 = 7 bits, 128 slots.
  if (!table || (FCount + 1) * 2 > table->Mask + 1) {
    const int32_t bits = table ? 64 - table->Shift + 1 : FirstBits;
    auto grown = std::make_unique<TTable>(bits);
    if (table)
      for (std::size_t i = 0; i <= table->Mask; ++i)
        if (const void* item = table->Items[i].load(std::memory_order_relaxed))
          Put(*grown, item);
    table = grown.get();
    FTables.push_back(std::move(grown));
    // Published only after the old addresses are copied, so a search never meets a table that
    // lacks one of them.
    FTable.store(table, std::memory_order_release);
  }
  if (Put(*table, address))
    ++FCount;
}

void TPluginAddressSet::Clear() {
  FTable.store(nullptr, std::memory_order_release);
  FTables.clear();
  FCount = 0;
}
