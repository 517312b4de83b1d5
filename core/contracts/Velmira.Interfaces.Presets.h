#pragma once
// Enumerations of the preset libraries: the kinds of preset a recording can carry.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

// A preset item's events key is 3000 plus its position.
enum class TPresetEventsID : uint8_t { Paper, Captured, Imagestamp, Gradient };
