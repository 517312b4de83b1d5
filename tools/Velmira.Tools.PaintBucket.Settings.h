#pragma once
// The paint bucket's settings and their session keys "PaintBucket.<Setting>": the content by
// value name, opacity and tolerance in decimal, contiguous as "-1" or "0".

#include "core/contracts/Velmira.Interfaces.PaintBucketTool.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <cstdint>

struct TPaintBucketToolSettings {
  TPaintBucketToolContent FContent = TPaintBucketToolContent::ForegroundColor;
  // Percent, 0 to 100.
  uint8_t FOpacity = 100;
  uint8_t FTolerance = 0;
  bool FContiguous = true;

  // Only the keys present; a text that does not read leaves its setting. An opacity above 100
  // reads as 100.
  void LoadFromSession(const TSessionValues& values);
  // All four keys.
  void SaveToSession(TSessionValues& values) const;
};
