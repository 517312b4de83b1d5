#pragma once
// Marks a hot loop to be compiled twice, for AVX2 and for any x86-64, with the copy chosen
// when the program loads. Clang cannot clone templates; its builds (the fuzz build) get the
// portable copy only.

#if defined(__clang__)
#define VELMIRA_AVX2_CLONES
#else
#define VELMIRA_AVX2_CLONES [[gnu::target_clones("avx2", "default")]]
#endif
