#pragma once
// The gradient tool's settings and their session keys "Gradient.<Setting>": opacity in decimal
// (0 to 100), reverse and interactive as "-1" or "0".

#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <cstdint>

struct TGradientToolSettings {
  // Percent, 0 to 100.
  uint8_t FOpacity = 100;
  bool FReverse = false;
  bool FInteractive = true;

  // Only the keys present; a text that does not read, or an opacity above 100, leaves its
  // setting.
  void LoadFromSession(const TSessionValues& values);
  // All three keys.
  void SaveToSession(TSessionValues& values) const;
};
