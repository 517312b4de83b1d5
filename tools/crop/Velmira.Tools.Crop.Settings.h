#pragma once
// The crop tool's settings and their session keys "Crop.<Setting>": the Booleans as "-1" or
// "0", the ratio's width and height in decimal.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "engine/base/ZTK.Types.h"

struct TCropToolSettings {
  bool FRatio = false;
  // Percentages of width and height.
  TSize FSize{100, 100};
  bool FShield = true;

  // Only the keys present; a text that does not read leaves its setting. The width and height
  // are read leniently and taken as they come: the drag constraint copes with any value.
  void LoadFromSession(const TSessionValues& values);
  // All four keys.
  void SaveToSession(TSessionValues& values) const;
};
