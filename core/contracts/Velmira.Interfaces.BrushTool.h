#pragma once
// Enumerations of the brush tool.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TBrushToolPaintMode : uint8_t { Freehand, Line };

enum class TBrushToolMirrorMode : uint8_t { Off, Horizontal, Vertical, DualAxis };
