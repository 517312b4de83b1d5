#pragma once
// The inner stretch of a bilinear Gray16 scale without rotation: every pixel of a destination
// row between two source rows, each pixel with its own source column and fraction. On CPUs
// with AVX2 eight pixels are done at a time, with AVX-512 sixteen; the result is the same to
// the bit as the scalar routine's, which serves the other CPUs.

#include <cstdint>

namespace PaintCoreBilinearRowGray16 {

// out[k] = clamp(Lerp(Lerp(top[i], top[i + 1], f), Lerp(bottom[i], bottom[i + 1], f), fv), 0,
// 32768) with i = index[k], f = frac[k] (0..65535) and Lerp(a, b, f) = a + (f (b - a)) >> 16,
// for k in [0, count). Every i + 1 lies on both rows; fv is in 0..65535.
using TRowProc = void (*)(const uint16_t* top, const uint16_t* bottom, const int32_t* index, const int32_t* frac,
                          uint32_t fv, uint16_t* out, int32_t count);

void Scalar(const uint16_t* top, const uint16_t* bottom, const int32_t* index, const int32_t* frac, uint32_t fv,
            uint16_t* out, int32_t count);
// The AVX2 routine, or nullptr when the CPU lacks AVX2.
TRowProc Vector();
// The AVX-512 routine, or nullptr when the CPU lacks AVX-512 (F, BW and VL) or BMI2.
TRowProc VectorAVX512();
// The fastest routine of the CPU, chosen once.
void Row(const uint16_t* top, const uint16_t* bottom, const int32_t* index, const int32_t* frac, uint32_t fv,
         uint16_t* out, int32_t count);

}  // namespace PaintCoreBilinearRowGray16
