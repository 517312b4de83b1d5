#pragma once
// Counts the finished steps of a long operation whose steps may run on several threads,
// and reports the percentage done each time its whole-number value grows.

#include "engine/base/ZTK.SpinLock.h"

#include <cstdint>
#include <functional>

// Receives each new percentage (0..100) on the thread whose step raised it.
using TProcessProgressEvent = std::function<void(uint8_t percent)>;

class TProcessProgress {
public:
  TProcessProgress();
  TProcessProgress(const TProcessProgress&) = delete;
  TProcessProgress& operator=(const TProcessProgress&) = delete;

  // Starts an operation of `total` steps; the handler stays assigned.
  void Init(int32_t total);
  // 100 / total × current, rounded; 100 once current reaches total.
  uint8_t GetPercent() const;
  // One more step done; answers whether the reported percentage grew.
  bool Step();
  // `value` steps done; reports like Step.
  void SetPosition(int32_t value);

  TProcessProgressEvent OnPercentChanged;

private:
  uint8_t PercentLocked() const;
  bool Advance(bool increment, int32_t position);

  int32_t FTotal = 0;
  int32_t FCurrent = 0;
  uint8_t FPercent = 0;
  mutable TZTKSpinLock FLock;  // guards the three counters
};
