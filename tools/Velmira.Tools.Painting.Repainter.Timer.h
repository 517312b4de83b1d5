#pragma once
// A timer on a thread of its own: while enabled it calls OnTimer at the first moment after
// each interval has passed. The deadline is set anew after every tick, so a slow callback
// delays the next tick instead of causing catch-up ticks.

#include "tools/Velmira.Tools.Painting.Thread.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class TPaintingToolRepainterTimer;

class TTimerThread {
public:
  using TNotifyEvent = std::function<void(TTimerThread& sender)>;

  // Starts at once.
  TTimerThread(uint32_t interval, TNotifyEvent onExecute);
  // Terminates and waits for the thread (serving the main thread meanwhile).
  ~TTimerThread();
  TTimerThread(const TTimerThread&) = delete;
  TTimerThread& operator=(const TTimerThread&) = delete;

  void Terminate();

private:
  void Execute();

  uint32_t FInterval;
  TNotifyEvent FOnExecute;
  std::mutex FMutex;
  std::condition_variable FWake;
  bool FTerminated = false;
  TPaintingToolThread FThread;
};

class TPaintingToolRepainterTimer {
public:
  using TNotifyEvent = std::function<void(TPaintingToolRepainterTimer& sender)>;

  TPaintingToolRepainterTimer() = default;
  // Disables first.
  ~TPaintingToolRepainterTimer();
  TPaintingToolRepainterTimer(const TPaintingToolRepainterTimer&) = delete;
  TPaintingToolRepainterTimer& operator=(const TPaintingToolRepainterTimer&) = delete;

  bool Enabled() const { return FEnabled; }
  // Enabling starts the thread with the interval and callback set now; disabling terminates
  // it and waits for it, so no tick runs afterwards.
  void SetEnabled(bool value);
  uint32_t Interval() const { return FInterval; }
  // Milliseconds; takes effect at the next enabling.
  void SetInterval(uint32_t value) { FInterval = value; }
  void SetOnTimer(TNotifyEvent value) { FOnTimer = std::move(value); }

private:
  std::unique_ptr<TTimerThread> FThread;
  bool FEnabled = false;
  uint32_t FInterval = 1000;
  TNotifyEvent FOnTimer;
};
