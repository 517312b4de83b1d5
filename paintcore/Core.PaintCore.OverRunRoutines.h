#pragma once
// The routines of a plain-blend run kernel for one pixel type, as the RGBA8 and the RGBA16
// layers' kernels offer them: the scalar ones, which serve every processor, and the AVX2 and
// AVX-512 ones where the processor has their features, chosen once; Fastest and FastestSpan
// are the quickest of those.

#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

template <class Pixel> struct TOverRunRoutines {
  using TProc = void (*)(const TColorRGB16& color, Pixel* pixels, const uint16_t* values, int32_t count);
  struct TPair {
    TProc Run = nullptr;
    TProc Span = nullptr;
  };

  TProc Scalar = nullptr;
  TProc ScalarSpan = nullptr;
  // AVX2 with FMA; nullptr where the processor lacks them.
  TProc Vector = nullptr;
  TProc VectorSpan = nullptr;
  // AVX-512 F, BW and VL besides, and whatever more the kernel needs; nullptr without them.
  TProc VectorAVX512 = nullptr;
  TProc VectorSpanAVX512 = nullptr;
  TProc Fastest = nullptr;
  TProc FastestSpan = nullptr;

  // avx512Extra: whether the processor has the features the AVX-512 routines need beyond F, BW
  // and VL. The vector pairs are empty where the build has no vector routines.
  static TOverRunRoutines Choose(TProc scalar, TProc scalarSpan, TPair avx2, TPair avx512, bool avx512Extra) {
    TOverRunRoutines routines;
    routines.Scalar = routines.Fastest = scalar;
    routines.ScalarSpan = routines.FastestSpan = scalarSpan;
#if defined(__x86_64__) || defined(__i386__)
    const bool hasAVX2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    const bool hasAVX512 = hasAVX2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                           __builtin_cpu_supports("avx512vl") && avx512Extra;
#else
    const bool hasAVX2 = false, hasAVX512 = false;
#endif
    if (hasAVX2 && avx2.Run) {
      routines.Vector = routines.Fastest = avx2.Run;
      routines.VectorSpan = routines.FastestSpan = avx2.Span;
    }
    if (hasAVX512 && avx512.Run) {
      routines.VectorAVX512 = routines.Fastest = avx512.Run;
      routines.VectorSpanAVX512 = routines.FastestSpan = avx512.Span;
    }
    return routines;
  }
};
