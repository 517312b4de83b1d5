#pragma once
// The selection tool's settings and their session keys "Selection.<Setting>": enumerations by
// value name, the Boolean as "-1" or "0", numbers in decimal.

#include "core/contracts/Velmira.Interfaces.SelectionTool.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QString>

#include <array>
#include <cstdint>

// The value names of the combination modes, as the session keeps them.
const std::array<QString, 4>& SelectionAddModeNames();

struct TSelectionToolSettings {
  TZTKSelectionAddMode FMode = TZTKSelectionAddMode::Normal;
  TSelectionToolShape FShape = TSelectionToolShape::Rectangle;
  uint8_t FFeather = 0;
  bool FAntiAlias = false;
  TSelectionToolStyle FStyle = TSelectionToolStyle::Normal;
  // Pixels for FixedSize, percentages for FixedRatio.
  TSize FSize{100, 100};

  // Only the keys present; a text that does not read leaves its setting. The width and height
  // are read leniently and taken as they come.
  void LoadFromSession(const TSessionValues& values);
  // All seven keys.
  void SaveToSession(TSessionValues& values) const;
};
