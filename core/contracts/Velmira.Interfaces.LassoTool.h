#pragma once
// Enumerations of the lasso tool.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TLassoToolShape : uint8_t { Lasso, Polygon };
