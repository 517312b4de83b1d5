#pragma once
// Memory fill and copy routines for tile and line buffers.

#include <cstdint>

// Fills `count` bytes at `dest` with `value`; a count of 0 or less writes nothing.
void FastFillChar(void* dest, int64_t count, uint8_t value);
// Fills `count` 16-bit words at `dest` with `value`.
void FastFillWord(void* dest, uint32_t count, uint16_t value);
// Copies `count` bytes from `source` to `dest`; the ranges may overlap.
void FastMove(const void* source, void* dest, int64_t count);
