#pragma once
// A stopwatch that can be stopped and started again without losing the time it has counted.

#include <chrono>
#include <cstdint>
#include <functional>

class TStopwatch {
public:
  using TClock = std::chrono::steady_clock;
  using TNow = std::function<TClock::time_point()>;

  // The time source; tests drive it by hand. Set it while the stopwatch is stopped.
  void SetClock(TNow now) { FNow = std::move(now); }

  void Start();
  void Stop();
  // Counted time back to 0; a running stopwatch keeps running.
  void Reset();
  bool IsRunning() const { return FRunning; }
  int64_t ElapsedMilliseconds() const;

private:
  TClock::time_point Now() const { return FNow ? FNow() : TClock::now(); }

  TNow FNow;
  bool FRunning = false;
  TClock::duration FElapsed{};
  TClock::time_point FStarted{};
};
