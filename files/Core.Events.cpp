#include "files/Core.Events.h"

TEventsItem* TEvents::GetItem(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return FItems[std::size_t(index)].get();
}

void TEvents::Add(std::unique_ptr<TEventsItem> item) {
  if (item != nullptr) FItems.push_back(std::move(item));
}
