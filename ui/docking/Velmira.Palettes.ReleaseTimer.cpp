/*
 * Collects frames and frees them together once no new one has come for a full period: frames
 * handed over at 0 and 2000 ms both go at 5000.
 */
#include "ui/docking/Velmira.Palettes.ReleaseTimer.h"

TPalettesReleaseTimer::TPalettesReleaseTimer(QObject* parent) : QTimer(parent) {
  setInterval(ReleaseDelay);
  setSingleShot(false);
  connect(this, &QTimer::timeout, this, &TPalettesReleaseTimer::ReleaseWaiting);
}

TPalettesReleaseTimer::~TPalettesReleaseTimer() { ForceRelease(); }

void TPalettesReleaseTimer::ReleaseFrame(std::unique_ptr<TOVTDockFrame> frame) {
  stop();
  {
    const std::lock_guard lock(FLock);
    FFrames.push_back(std::move(frame));
  }
  start();
}

void TPalettesReleaseTimer::ForceRelease() {
  stop();
  ReleaseWaiting();
}

int TPalettesReleaseTimer::WaitingCount() const {
  const std::lock_guard lock(FLock);
  return int(FFrames.size());
}

void TPalettesReleaseTimer::ReleaseWaiting() {
  std::unique_lock lock(FLock, std::try_to_lock);
  if (!lock.owns_lock())
    return;
  // Freed in the order they came, outside the list so that a frame's destruction can do anything.
  std::vector<std::unique_ptr<TOVTDockFrame>> frames = std::exchange(FFrames, {});
  lock.unlock();
  // The timer repeats until a pass gets the lock. It stops before the loop, so a frame whose
  // destruction hands over another can start it anew.
  stop();
  for (std::unique_ptr<TOVTDockFrame>& frame : frames)
    frame.reset();
}
