#pragma once
// Replays recorded items during playback: the player hands each item to the first executor
// that accepts it. An item whose execution answers True belongs to whoever the executor handed
// it to (or is released, with ReleaseItemAfterExecute); otherwise the player keeps it.

#include "engine/base/ZTK.EnumSet.h"

#include <cstdint>
#include <memory>

class TEventsItem;

enum class TEventsExecutorOption : uint8_t { ReleaseItemAfterExecute };
using TEventsExecutorOptions = TZTKEnumSet<TEventsExecutorOption>;

class IEventsExecutor {
public:
  virtual ~IEventsExecutor() = default;
  virtual TEventsExecutorOptions GetOptions() = 0;
  virtual bool CanExecute(TEventsItem& item) = 0;
  virtual bool Execute(const std::shared_ptr<TEventsItem>& item) = 0;
};
