#pragma once
// A document's recorded events in recording order, with the recording's protection. The
// list owns its items.

#include "files/Core.Events.Item.h"
#include "files/Core.Events.Protection.h"

#include <cstdint>
#include <memory>
#include <vector>

class TEvents {
public:
  int32_t Count() const { return int32_t(FItems.size()); }
  // The item at index, or null outside 0 .. Count - 1.
  TEventsItem* GetItem(int32_t index) const;
  // Appends the item and takes it over; null is ignored.
  void Add(std::unique_ptr<TEventsItem> item);

  TEventsProtection& Protection() { return FProtection; }
  const TEventsProtection& Protection() const { return FProtection; }

private:
  std::vector<std::unique_ptr<TEventsItem>> FItems;
  TEventsProtection FProtection;
};
