#pragma once
// Enumerations of the move tool.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TMoveToolAutoSelect : uint8_t { None, Layer, Group };
