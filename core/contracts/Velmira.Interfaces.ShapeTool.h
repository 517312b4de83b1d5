#pragma once
// Enumerations of the shape tool.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TShapeToolShape : uint8_t { Line, Rect, RoundRect, Ellipse, Polygon, Custom };
