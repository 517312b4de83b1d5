#pragma once
// Enumerations of the palettes.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TPaletteKind : uint8_t { Default, Custom };
