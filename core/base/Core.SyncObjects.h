#pragma once
// Waitable synchronisation objects of the platform layer: the results of a timed wait and
// a manual-reset event.

#include <condition_variable>
#include <cstdint>
#include <mutex>

// What a timed wait ended with: done, out of time, or the object was closed.
enum class TWaitResult : uint8_t { wrSignaled, wrTimeout, wrAbandoned };

// A timeout in milliseconds that means no limit.
inline constexpr uint32_t WaitInfinite = 0xFFFFFFFF;

// A manual-reset event, unsignalled at creation: once set it releases every waiter until it
// is reset.
class TEvent {
public:
  TEvent() = default;
  virtual ~TEvent();
  TEvent(const TEvent&) = delete;
  TEvent& operator=(const TEvent&) = delete;

  void SetEvent();
  void ResetEvent();
  bool IsSet() const;

  // Waits until the event is set or timeout milliseconds have passed (WaitInfinite: no limit).
  virtual TWaitResult WaitFor(uint32_t timeout);

private:
  mutable std::mutex FMutex;
  std::condition_variable FChanged;
  bool FSignaled = false;
};
