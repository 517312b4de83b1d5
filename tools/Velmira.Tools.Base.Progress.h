#pragma once
// The progress display of a tool's work, with the translated "Processing command", while the
// object lives; hidden again on every path.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"

#include <cstdint>

class TToolProgress {
public:
  TToolProgress(IProgress& progress, const ILocalization& localization, int32_t steps);
  ~TToolProgress();
  TToolProgress(const TToolProgress&) = delete;
  TToolProgress& operator=(const TToolProgress&) = delete;

private:
  IProgress& FProgress;
};
