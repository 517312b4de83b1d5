#include "engine/tiles/ZTK.TileCopy.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void CopyTilePixels(uint8_t* to, const uint8_t* from, std::size_t bytes) {
  std::size_t at = 0;
#if defined(__SSE2__)
  // The library copies a block of a tile's size with the string move instruction, which some
  // processors run ten times slower when the destination lies 16 bytes past the source modulo
  // a page: just where the heap puts two blocks of one size side by side. Plain 16-byte moves
  // keep their speed at every distance.
  for (; at + 64 <= bytes; at += 64) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at + 32));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at + 48));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), a);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at + 16), b);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at + 32), c);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at + 48), d);
  }
#endif
  if (at < bytes) std::memcpy(to + at, from + at, bytes - at);
}

void StreamTileRows(uint8_t* to, const uint8_t* from, std::ptrdiff_t fromStride, std::size_t rowBytes, int32_t rows) {
#if defined(__SSE2__)
  if (((reinterpret_cast<uintptr_t>(to) | rowBytes) & 15) == 0) {
    for (int32_t y = 0; y < rows; ++y, from += fromStride, to += rowBytes) {
      for (std::size_t at = 0; at < rowBytes; at += 16) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + at),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
      }
    }
    // The streamed stores are ordered before whatever releases the tile to other threads.
    _mm_sfence();
    return;
  }
#endif
  for (int32_t y = 0; y < rows; ++y, from += fromStride, to += rowBytes) {
    std::memcpy(to, from, rowBytes);
  }
}
