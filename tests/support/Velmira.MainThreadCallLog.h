#pragma once
// Calls recorded as text from any thread, noting whether every one came on the main thread.

#include "core/Core.MainThread.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"

#include <atomic>

class TMainThreadCallLog : public TCallLog {
public:
  bool AllOnMainThread() const { return FAllOnMain; }

protected:
  void RecordCall(const QString& call) {
    if (!TMainThread::IsMainThread())
      FAllOnMain = false;
    Record(call);
  }

private:
  std::atomic<bool> FAllOnMain{true};
};
