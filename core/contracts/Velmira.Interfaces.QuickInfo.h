#pragma once
// Enumerations of the quick-info display.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TQuickInfoStyle : uint8_t { AutoHide, StayOnTop };
