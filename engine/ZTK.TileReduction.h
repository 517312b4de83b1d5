#pragma once
// The 2 : 1 reductions with which the tile pyramid computes a level from the level above it,
// on whole blocks of pixels with integer arithmetic only.

#include <cstdint>

// Linear samples RGBA pixels; AverageFirst averages them premultiplied by alpha (the first
// reduced level); Average averages every channel as it is (deeper levels, already
// premultiplied). Pixels without alpha are averaged by all three.
enum class TZTKReduction : uint8_t { Linear, AverageFirst, Average };

// Reduces a block of srcWidth x srcHeight pixels of bpp bytes (1, 3, 4 for the 8-bit formats;
// 2, 6, 8 for the 16-bit ones), rows packed, into floor(srcWidth / 2) x floor(srcHeight / 2)
// pixels at dst, rows dstStride bytes apart. Output pixel (l, k) comes from the source pixels
// (2l, 2k), (2l + 1, 2k), (2l, 2k + 1) and (2l + 1, 2k + 1). Other pixel sizes write nothing.
void ReduceBlock(TZTKReduction kind, int32_t bpp, const uint8_t* src, int32_t srcWidth, int32_t srcHeight,
                 uint8_t* dst, int32_t dstStride);
