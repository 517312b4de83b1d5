#pragma once
// The magic wand tool's settings and their session keys "MagicWand.<Setting>": enumerations by
// value name, Booleans as "-1" or "0", the tolerance in decimal.

#include "core/contracts/Velmira.Interfaces.MagicWandTool.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <cstdint>

struct TMagicWandToolSettings {
  TZTKSelectionAddMode FMode = TZTKSelectionAddMode::Normal;
  // The largest channel difference still selected; 0 takes exact matches only.
  uint8_t FTolerance = 0;
  // A graded edge beyond the tolerance.
  bool FAntiAlias = false;
  // Only the pixels connected to the click.
  bool FContiguous = true;
  // The composite of all layers instead of the active layer.
  bool FAllLayer = false;
  TMagicWandToolSampleSize FSampleSize = TMagicWandToolSampleSize::One;

  // Only the keys present; a text that does not read (a tolerance outside 0..255 among them)
  // leaves its setting.
  void LoadFromSession(const TSessionValues& values);
  // All six keys.
  void SaveToSession(TSessionValues& values) const;
};
