#pragma once
// The executor chosen for each class of events item, so that an executor is looked for once
// per class in a playback.

#include "core/contracts/Velmira.Interfaces.Events.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

class TEventsPlayerExecutorCache {
public:
  // Null when none was stored for the item's class.
  std::shared_ptr<IEventsExecutor> Get(const TEventsItem& item) const;
  void Add(const TEventsItem& item, std::shared_ptr<IEventsExecutor> executor);
  void Clear() { FEntries.clear(); }

private:
  std::unordered_map<std::type_index, std::shared_ptr<IEventsExecutor>> FEntries;
};
