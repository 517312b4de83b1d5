#pragma once
// Marks a hot loop to be compiled twice, for AVX2 and for any x86-64, with the copy chosen
// when the program loads. Clang cannot clone templates; its builds (the fuzz build) get the
// portable copy only. So does the thread sanitizer build: the copy is chosen by a resolver
// that runs while the program is relocated, before the sanitizer's runtime is ready, and
// its instrumented code crashes there.

#if defined(__clang__) || defined(__SANITIZE_THREAD__)
#define VELMIRA_AVX2_CLONES
#else
#define VELMIRA_AVX2_CLONES [[gnu::target_clones("avx2", "default")]]
#endif
