/*
 * Sends each delayed call to the installed scheduler, or to Qt's single-shot timer while none is
 * installed.
 */
#include "ui/docking/OVT.FMX.DocumentAreaDelay.h"

#include <QTimer>

namespace {

TOVTDocumentAreaScheduler& Scheduler() {
  // Built on first use, so it exists whichever caller comes first.
  static TOVTDocumentAreaScheduler scheduler;
  return scheduler;
}

} // namespace

void ScheduleDocumentAreaCall(std::chrono::milliseconds delay, QObject* context, TOVTDocumentAreaDelayedCall call) {
  if (Scheduler())
    Scheduler()(delay, context, std::move(call));
  else
    QTimer::singleShot(delay, context, std::move(call));
}

void SetDocumentAreaScheduler(TOVTDocumentAreaScheduler scheduler) { Scheduler() = std::move(scheduler); }
