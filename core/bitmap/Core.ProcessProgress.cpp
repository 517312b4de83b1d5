#include "core/bitmap/Core.ProcessProgress.h"

#include <algorithm>
#include <cmath>

TProcessProgress::TProcessProgress() { Init(0); }

void TProcessProgress::Init(int32_t total) {
  TZTKSpinLockGuard guard(FLock);
  FTotal = total;
  FCurrent = 0;
  FPercent = 0;
}

uint8_t TProcessProgress::GetPercent() const {
  TZTKSpinLockGuard guard(FLock);
  return PercentLocked();
}

// Clamped, so that a position below zero cannot wrap round to a large byte.
uint8_t TProcessProgress::PercentLocked() const {
  if (FCurrent >= FTotal)
    return 100;
  const double percent = std::nearbyint(100.0 / FTotal * FCurrent);
  return static_cast<uint8_t>(std::clamp(percent, 0.0, 100.0));
}

bool TProcessProgress::Step() { return Advance(true, 0); }

void TProcessProgress::SetPosition(int32_t value) { Advance(false, value); }

// The counter changes under the lock; the handler runs outside it, since it may be slow
// and may step again.
bool TProcessProgress::Advance(bool increment, int32_t position) {
  uint8_t percent;
  bool grew = false;
  {
    TZTKSpinLockGuard guard(FLock);
    FCurrent = increment ? FCurrent + 1 : position;
    percent = PercentLocked();
    if (percent > FPercent) {
      FPercent = percent;
      grew = true;
    }
  }
  if (grew && OnPercentChanged)
    OnPercentChanged(percent);
  return grew;
}
