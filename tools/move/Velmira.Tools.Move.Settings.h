#pragma once
// The move tool's settings and their session keys "Move.AutoSelect" (the value's name) and
// "Move.ShowTransform" ("-1" or "0").

#include "core/contracts/Velmira.Interfaces.MoveTool.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

struct TMoveToolSettings {
  TMoveToolAutoSelect FAutoSelect = TMoveToolAutoSelect::None;
  bool FShowTransform = false;

  // Only the keys present; a text that does not read leaves its setting. Names are matched
  // without regard to case.
  void LoadFromSession(const TSessionValues& values);
  // Both keys.
  void SaveToSession(TSessionValues& values) const;
};
