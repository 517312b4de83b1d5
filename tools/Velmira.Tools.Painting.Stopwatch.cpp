/*
 * Sums finished spans in FElapsed and adds the current one when read; repeated starts or stops
 * change nothing.
 */
#include "tools/Velmira.Tools.Painting.Stopwatch.h"

void TStopwatch::Start() {
  if (FRunning) return;
  FStarted = Now();
  FRunning = true;
}

void TStopwatch::Stop() {
  if (!FRunning) return;
  FElapsed += Now() - FStarted;
  FRunning = false;
}

void TStopwatch::Reset() {
  FElapsed = {};
  if (FRunning) FStarted = Now();
}

int64_t TStopwatch::ElapsedMilliseconds() const {
  const TClock::duration total = FRunning ? FElapsed + (Now() - FStarted) : FElapsed;
  // Truncated only after summing, so fractions of milliseconds accumulate across spans.
  return std::chrono::duration_cast<std::chrono::milliseconds>(total).count();
}
