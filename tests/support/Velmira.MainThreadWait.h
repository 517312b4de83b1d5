#pragma once
// Serves the calls handed to the main thread until a condition holds, as the program's event
// loop would while a worker waits for it.

#include "core/Core.MainThread.h"

#include <chrono>
#include <functional>
#include <thread>

// False when the condition still fails after timeout.
inline bool ServeMainThreadUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline)
      return false;
    TMainThread::CheckSynchronize();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
