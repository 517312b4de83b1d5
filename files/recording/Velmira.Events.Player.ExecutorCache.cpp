/*
 * Entries are keyed by the item's runtime class, so one item's executor serves all items of
 * exactly that class.
 */
#include "files/recording/Velmira.Events.Player.ExecutorCache.h"

#include "files/events/Core.Events.Item.h"

std::shared_ptr<IEventsExecutor> TEventsPlayerExecutorCache::Get(const TEventsItem& item) const {
  const auto it = FEntries.find(typeid(item));
  return it == FEntries.end() ? nullptr : it->second;
}

void TEventsPlayerExecutorCache::Add(const TEventsItem& item, std::shared_ptr<IEventsExecutor> executor) {
  FEntries[typeid(item)] = std::move(executor);
}
