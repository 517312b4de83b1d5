/*
 * FResolved, rather than an empty list, marks the lookup as done, so finding no executors is
 * remembered too.
 */
#include "files/recording/Velmira.Events.Player.Executor.h"

const std::vector<std::shared_ptr<IEventsExecutor>>& TEventsPlayerExecutor::GetAll() {
  if (!FResolved) {
    FExecutor = FContainer.ResolveAll<IEventsExecutor>();
    FResolved = true;
  }
  return FExecutor;
}

void TEventsPlayerExecutor::Clear() {
  FExecutor.clear();
  FResolved = false;
}
