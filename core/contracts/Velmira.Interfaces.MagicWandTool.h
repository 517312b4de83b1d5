#pragma once
// Enumerations of the magic wand tool.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TMagicWandToolSampleSize : uint8_t { One, Three, Five };
