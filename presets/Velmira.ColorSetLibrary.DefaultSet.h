#pragma once
// The colour set's built-in colours, in their order.

#include "engine/base/ZTK.ColorTypes.h"

#include <vector>

inline constexpr size_t ColorSetDefaultCount = 122;

std::vector<TColorRGB8> ColorSetDefaultSwatches();
