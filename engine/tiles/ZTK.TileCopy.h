#pragma once
// The copy of a tile's pixels into another tile's memory, as a write to a shared tile makes,
// and the fill of a new tile's memory from rows of a buffer.

#include <cstddef>
#include <cstdint>

// Copies bytes from from to to; the two blocks do not overlap.
void CopyTilePixels(uint8_t* to, const uint8_t* from, std::size_t bytes);

// Copies rows rows of rowBytes bytes, each fromStride bytes after the last in from, into to,
// one after another. For memory just given to a new tile: the stores bypass the caches, so
// that the processor does not first read the lines it is about to overwrite whole, which a
// walk bound by memory bandwidth pays for with a third more traffic.
void StreamTileRows(uint8_t* to, const uint8_t* from, std::ptrdiff_t fromStride, std::size_t rowBytes, int32_t rows);
