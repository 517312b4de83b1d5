/*
 * Splits a long wait into short plain waits, so that a main thread blocked on the event still
 * serves synchronised calls in between.
 */
#include "view/ZTK.Event.h"

#include "core/Core.MainThread.h"

namespace {

constexpr uint32_t DelayMilliseconds = 500;
constexpr uint32_t SliceMilliseconds = 100;

}  // namespace

TZTKEvent::TZTKEvent(TZTKEventWaitMode waitMode) : FWaitMode(waitMode) {}

TZTKEvent::TZTKEvent(bool /*processSynchronize*/) : FWaitMode(TZTKEventWaitMode::SynchronizeDelayed) {}

TWaitResult TZTKEvent::WaitFor(uint32_t timeout) {
  if (FWaitMode == TZTKEventWaitMode::Default || timeout == 0) {
    return WaitSlice(timeout);
  }
  // Counted in 64 bits: WaitInfinite is an ordinary count here and must not wrap.
  uint64_t waited = 0;
  if (FWaitMode == TZTKEventWaitMode::SynchronizeDelayed) {
    if (WaitSlice(DelayMilliseconds) == TWaitResult::wrSignaled) {
      return TWaitResult::wrSignaled;
    }
    waited = DelayMilliseconds;
  }
  // After the delay, a timeout of 700 leaves two slices: waited goes 500, 600, 700. Serving first
  // lets calls queued during the delay run before the next slice.
  while (waited < timeout) {
    ProcessSynchronize();
    if (WaitSlice(SliceMilliseconds) == TWaitResult::wrSignaled) {
      return TWaitResult::wrSignaled;
    }
    waited += SliceMilliseconds;
  }
  return TWaitResult::wrTimeout;
}

TWaitResult TZTKEvent::WaitSlice(uint32_t milliseconds) {
  // The qualified name skips the override; a virtual call would recurse through WaitFor.
  return TEvent::WaitFor(milliseconds);
}

void TZTKEvent::ProcessSynchronize() {
  TMainThread::CheckSynchronize();
}
