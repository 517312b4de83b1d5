#pragma once
// Enumerations of the selection tool.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TSelectionToolShape : uint8_t { Rectangle, Ellipse };

enum class TSelectionToolStyle : uint8_t { Normal, FixedRatio, FixedSize };
