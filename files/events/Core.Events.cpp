/*
 * Keeps a recording's items in order as shared pointers and refuses null ones, so what GetItem
 * returns within range is a real item.
 */
#include "files/events/Core.Events.h"

#include <algorithm>

std::shared_ptr<TEventsItem> TEvents::GetItem(int32_t index) const {
  if (index < 0 || index >= Count())
    return nullptr;
  return FItems[size_t(index)];
}

void TEvents::Add(std::shared_ptr<TEventsItem> item) {
  if (item)
    FItems.push_back(std::move(item));
}

void TEvents::Insert(int32_t index, std::shared_ptr<TEventsItem> item) {
  if (!item)
    return;
  // Count() is a valid position: in a list of 3, position 10 appends and −1 goes to the front.
  index = std::clamp(index, 0, Count());
  FItems.insert(FItems.begin() + index, std::move(item));
}

void TEvents::Remove(const TEventsItem* item) {
  // Matches by address, not by content, and takes out the first match; a second entry of the same
  // item stays.
  const auto found = std::find_if(FItems.begin(), FItems.end(), [item](const auto& each) { return each.get() == item; });
  if (item && found != FItems.end())
    FItems.erase(found);
}
