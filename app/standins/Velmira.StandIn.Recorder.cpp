/*
 * Appends and copies under one lock; the returned list is a snapshot.
 */
#include "app/standins/Velmira.StandIn.Recorder.h"

QStringList TStandInRecorder::Calls() const {
  std::lock_guard lock(FLock);
  return FCalls;
}

void TStandInRecorder::Record(const QString& call) {
  std::lock_guard lock(FLock);
  FCalls.append(call);
}
