#pragma once
// The copy of a tile's pixels into another tile's memory, as a write to a shared tile makes.

#include <cstddef>
#include <cstdint>

// Copies bytes from from to to; the two blocks do not overlap.
void CopyTilePixels(uint8_t* to, const uint8_t* from, std::size_t bytes);
