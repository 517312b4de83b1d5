#pragma once
// A vector constant the compiler may not build anew from immediates. In a loop short of
// registers it otherwise rebuilds such a constant in every step, three instructions each,
// where a spilled one is read back in one.

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

[[gnu::target("avx2")]] inline __m256i PaintCoreHeldVector(__m256i v) {
  asm("" : "+x"(v));
  return v;
}
#endif
