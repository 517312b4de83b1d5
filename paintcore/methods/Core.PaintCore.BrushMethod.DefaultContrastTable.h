#pragma once
// The soft contrast curve of the eraser's grainy category: 0 up to 4615, then a line of about
// 1.3921 per step through the middle (16384 -> 16384) up to 32768 at 28153.

#include <array>
#include <cstdint>

extern const std::array<uint16_t, 32769> DefaultContrastTable;
