#pragma once
// Enumerations of the eraser tool.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TEraserToolProfile : uint8_t { Soft, Hard, Square };
