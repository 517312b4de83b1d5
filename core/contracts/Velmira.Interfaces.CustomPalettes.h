#pragma once
// Enumerations of the custom palettes: the actions of a palette button.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TCustomPaletteAction : uint8_t {
  None, SelectBrush, SelectCaptured, SelectPaper, SelectImagestamp, SelectGradient, SelectTool, ClickMenu
};
