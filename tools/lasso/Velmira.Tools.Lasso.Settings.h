#pragma once
// The lasso tool's settings and their session keys "Lasso.<Setting>": enumerations by value
// name, the Boolean as "-1" or "0", the feather in decimal.

#include "core/contracts/Velmira.Interfaces.LassoTool.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <cstdint>

struct TLassoToolSettings {
  TZTKSelectionAddMode FMode = TZTKSelectionAddMode::Normal;
  TLassoToolShape FShape = TLassoToolShape::Lasso;
  uint8_t FFeather = 0;
  bool FAntiAlias = false;

  // Only the keys present; a text that does not read (a feather outside 0..255 among them)
  // leaves its setting.
  void LoadFromSession(const TSessionValues& values);
  // All four keys.
  void SaveToSession(TSessionValues& values) const;
};
