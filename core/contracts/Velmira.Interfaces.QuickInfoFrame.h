#pragma once
// Enumerations of the quick-info frame.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TQuickInfoPosition : uint8_t {
  DocumentTopLeft, DocumentTopRight, DocumentBottomLeft, DocumentBottomRight, MouseTopLeft, MouseTopRight,
  MouseBottomLeft, MouseBottomRight
};
