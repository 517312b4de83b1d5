/*
 * Collects objects in a list guarded by a mutex and destroys them on the timer's timeout, or in
 * its own destructor, after swapping the list out under the lock.
 */
#include "ui/controls/OVT.FMX.PropertyBarReleaseTimer.h"

TOVTPropertyBarReleaseTimer::TOVTPropertyBarReleaseTimer(QObject* parent) : QTimer(parent) {
  setInterval(Delay);
  connect(this, &QTimer::timeout, this, &TOVTPropertyBarReleaseTimer::ReleaseObjects);
}

TOVTPropertyBarReleaseTimer::~TOVTPropertyBarReleaseTimer() {
  stop();
  std::vector<std::unique_ptr<QObject>> objects;
  {
    const std::lock_guard lock(FLock);
    objects.swap(FObjects);
  }
}

void TOVTPropertyBarReleaseTimer::ReleaseObject(std::unique_ptr<QObject> object) {
  stop();
  {
    const std::lock_guard lock(FLock);
    FObjects.push_back(std::move(object));
  }
  start();
}

void TOVTPropertyBarReleaseTimer::ReleaseObjects() {
  std::vector<std::unique_ptr<QObject>> objects;
  {
    const std::unique_lock lock(FLock, std::try_to_lock);
    if (!lock.owns_lock()) {
      // Returning before stop() leaves the repeating timer on, so the next timeout tries again.
      return;
    }
    objects.swap(FObjects);
    // Stopped before the objects are freed, so a hand-over from a destructor can start it anew.
    stop();
  }
  // Freed outside the lock, in order: a destructor may hand over another object.
  for (std::unique_ptr<QObject>& object : objects) {
    object.reset();
  }
}

size_t TOVTPropertyBarReleaseTimer::PendingCount() {
  const std::lock_guard lock(FLock);
  return FObjects.size();
}
