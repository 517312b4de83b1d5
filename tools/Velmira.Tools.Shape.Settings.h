#pragma once
// The shape tool's settings and their session keys "Shape.<Setting>": Booleans as "-1" or "0",
// bytes in decimal, the shape by its name ("Line" .. "Custom").

#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "core/contracts/Velmira.Interfaces.ShapeTool.h"

#include <QString>

#include <cstdint>

struct TShapeToolSettings {
  bool FNewLayer = false;
  TShapeToolShape FShape = TShapeToolShape::Line;
  // Percent.
  uint8_t FOpacity = 100;
  bool FAntiAlias = true;
  bool FFill = true;
  // Pixels.
  uint8_t FWidth = 1;
  uint8_t FRadius = 10;
  uint8_t FPoints = 3;

  // Only the keys present; a text that does not read (a byte beyond 255, an unknown shape name)
  // leaves its setting.
  void LoadFromSession(const TSessionValues& values);
  // All eight keys.
  void SaveToSession(TSessionValues& values) const;
};

// "Line", "Rect", "RoundRect", "Ellipse", "Polygon" or "Custom".
QString ShapeToolShapeName(TShapeToolShape shape);
