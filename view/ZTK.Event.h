#pragma once
// The engine's wait event: a manual-reset event whose wait on the main thread keeps running
// the workers' synchronised calls, so that the main thread can wait for a worker that itself
// waits for the main thread.

#include "core/base/Core.SyncObjects.h"

#include <cstdint>

enum class TZTKEventWaitMode : uint8_t { Default, SynchronizeDelayed, Synchronize };

class TZTKEvent : public TEvent {
public:
  explicit TZTKEvent(TZTKEventWaitMode waitMode);
  // The same as TZTKEvent(SynchronizeDelayed); the argument does not change the mode.
  explicit TZTKEvent(bool processSynchronize);

  TZTKEventWaitMode WaitMode() const { return FWaitMode; }

  // Default mode, or a timeout of 0: the plain wait. SynchronizeDelayed: a plain wait of
  // 500 ms first. Then, also at once in Synchronize mode, slices of 100 ms with the pending
  // synchronised calls run before each, until the slices add up to the timeout.
  // Synchronised calls are run only when the caller is the main thread.
  TWaitResult WaitFor(uint32_t timeout) override;

protected:
  // One plain wait of the event.
  virtual TWaitResult WaitSlice(uint32_t milliseconds);
  // Runs the main thread's pending synchronised calls.
  virtual void ProcessSynchronize();

private:
  TZTKEventWaitMode FWaitMode;
};
