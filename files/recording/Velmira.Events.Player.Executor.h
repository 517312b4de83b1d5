#pragma once
// Every executor the container offers, resolved on first use and kept until cleared, so that
// one playback sees one set of executors.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Events.h"

#include <memory>
#include <vector>

class TEventsPlayerExecutor {
public:
  explicit TEventsPlayerExecutor(TContainer& container) : FContainer(container) {}

  const std::vector<std::shared_ptr<IEventsExecutor>>& GetAll();
  void Clear();

private:
  TContainer& FContainer;
  std::vector<std::shared_ptr<IEventsExecutor>> FExecutor;
  bool FResolved = false;
};
