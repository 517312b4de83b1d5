#pragma once
// A timer on a thread of its own that ticks when woken, paced: the first wake after a quiet
// spell ticks at once, so that a stroke's first dab shows without waiting for a frame; wakes
// that follow tick one interval after the previous tick, so that a steady stream ticks at most
// once per interval. Wakes that arrive before a pending tick runs join it. A slow callback
// delays the next tick instead of causing catch-up ticks.

#include "tools/Velmira.Tools.Painting.Thread.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class TPaintingToolRepainterTimer;

// The timer's rule, apart from any clock: when the tick for a wake is due.
class TPaintingToolRepainterPace {
public:
  using TClock = std::chrono::steady_clock;

  explicit TPaintingToolRepainterPace(std::chrono::milliseconds interval) : FInterval(interval) {}

  // The moment the tick for a wake at `now` is due: `now` after a quiet spell of at least one
  // interval (or before the first tick), otherwise one interval after the previous tick.
  TClock::time_point DueAt(TClock::time_point now) const;
  // A tick started at `at`.
  void Ticked(TClock::time_point at) { FLastTick = at; }

private:
  TClock::duration FInterval;
  std::optional<TClock::time_point> FLastTick;
};

class TTimerThread {
public:
  using TNotifyEvent = std::function<void(TTimerThread& sender)>;

  // Starts at once, waiting for the first wake.
  TTimerThread(uint32_t interval, TNotifyEvent onExecute);
  // Terminates and waits for the thread (serving the main thread meanwhile).
  ~TTimerThread();
  TTimerThread(const TTimerThread&) = delete;
  TTimerThread& operator=(const TTimerThread&) = delete;

  void Terminate();
  // Asks for a tick; any thread.
  void Wake();

private:
  void Execute();

  uint32_t FInterval;
  TNotifyEvent FOnExecute;
  std::mutex FMutex;
  std::condition_variable FWake;
  bool FTerminated = false;
  bool FWoken = false;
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
  // Asks for a tick while enabled; ignored otherwise. Any thread, also while another one
  // enables or disables the timer.
  void Wake();
  uint32_t Interval() const { return FInterval; }
  // Milliseconds; takes effect at the next enabling.
  void SetInterval(uint32_t value) { FInterval = value; }
  void SetOnTimer(TNotifyEvent value) { FOnTimer = std::move(value); }

private:
  // Guards FThread for Wake, which other threads call.
  std::mutex FThreadLock;
  std::unique_ptr<TTimerThread> FThread;
  bool FEnabled = false;
  uint32_t FInterval = 1000;
  TNotifyEvent FOnTimer;
};
