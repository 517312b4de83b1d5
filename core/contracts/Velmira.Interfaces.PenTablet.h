#pragma once
// Enumerations of the pen tablet: the device the user chose.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TPenTabletActiveDevice : uint8_t { AutoDetect, Wintab, WindowsInk };
