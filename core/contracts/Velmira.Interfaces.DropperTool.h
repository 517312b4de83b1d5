#pragma once
// Enumerations of the dropper tool.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TDropperToolMode : uint8_t { One, Three, Five };
