#pragma once
// What the executors of recorded tool operations do before they replay an item: make sure it
// is an item of their registered class, and say so in the log under the executor's name.

#include "core/Core.Logging.h"
#include "core/base/Core.TypeName.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Item.h"

#include <memory>

// The item as a TItem when it is one of a registered class, logged at Info as "Executing events
// item %s"; else null, logged at Warning as "Unknown events item %s".
template <class TExecutor, class TItem>
const TItem* ItemToExecute(const std::shared_ptr<TEventsItem>& item) {
  const QString className = item ? TypeName(typeid(*item)) : QStringLiteral("nil");
  const auto* typed = dynamic_cast<const TItem*>(item.get());
  if (!typed || !IsEventsItemRegistered(typeid(*item))) {
    TLog<TExecutor>::Warning("Unknown events item %s", className);
    return nullptr;
  }
  TLog<TExecutor>::Info("Executing events item %s", className);
  return typed;
}
