#pragma once
// Enumerations of the stamp tool.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TStampToolProfile : uint8_t { Soft, Hard, Square };
