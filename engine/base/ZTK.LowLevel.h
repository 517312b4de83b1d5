#pragma once
// Low-level helpers of the engine: clamps, shifts, a rounding multiply-divide, a 32-bit fill,
// 3x3 matrix arithmetic, 16.16 fixed-point arithmetic and a table of basic routines.

#include "engine/base/ZTK.Types.h"

#include <cstddef>
#include <cstdint>

// Basic routines that callers reach through one constant table.
struct TZTKLowLevelRoutines {
  // Block move in memmove order; overlapping ranges are allowed.
  void (*MoveBytes)(void* dest, const void* source, std::size_t count);
  void (*FillLongword)(void* dest, std::size_t count, uint32_t value);
  int32_t (*MaxInt32)(int32_t a, int32_t b);
  int32_t (*MinInt32)(int32_t a, int32_t b);
  float (*MaxSingle)(float a, float b);
  float (*MinSingle)(float a, float b);
  // (A.X * B.X + A.Y * B.Y + 1) * 100, for the impasto lighting.
  float (*DotPercent)(TFloatPoint a, TFloatPoint b);
  // Floor and ceiling to 32 bits, saturating as FloorToInt32 and CeilToInt32 do (ZTK.Rounding).
  int32_t (*FloorSingle)(float value);
  int32_t (*CeilSingle)(float value);
};

const TZTKLowLevelRoutines& LowLevelRoutines();

// 0 for negative values, 255 above 255, the value otherwise.
uint8_t ClampByte(int32_t value);
// value limited to lo..hi (hi wins when value is above it, lo otherwise).
int32_t Constrain(int32_t lo, int32_t hi, int32_t value);

// Arithmetic right shifts: they round toward minus infinity.
constexpr int32_t Div16(int32_t value) { return value >> 4; }
constexpr int32_t Div256(int32_t value) { return value >> 8; }
constexpr int32_t Div512(int32_t value) { return value >> 9; }
constexpr int32_t Div4096(int32_t value) { return value >> 12; }

// a * b / c with a 64-bit intermediate, rounded to nearest with halves away from zero.
// Answers -1 when c is 0 or the result does not fit in 31 bits.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

float PowerF(float base, float exponent);

// Stores value into count consecutive 32-bit words at dest (any alignment).
void FillLongword(void* dest, std::size_t count, uint32_t value);

// R[j] = M[0, j] * V[0] + M[1, j] * V[1] + M[2, j] * V[2].
TVector3 VectorTransform(const TFloatMatrix& m, const TVector3& v);
// a * d - b * c.
float Det2x2(float a, float b, float c, float d);
// The determinant of the matrix given row by row.
float Det3x3(float a1, float a2, float a3, float b1, float b2, float b3, float c1, float c2, float c3);
float Determinant(const TFloatMatrix& m);
// Replaces m by its adjugate, the transposed matrix of cofactors.
void Adjoint(TFloatMatrix& m);
void ScaleMatrix(TFloatMatrix& m, float factor);
// Inverts m; a matrix whose determinant is below 0.00001 in magnitude becomes the identity.
void Invert(TFloatMatrix& m);
// Result[i, j] = M1[0, j] * M2[i, 0] + M1[1, j] * M2[i, 1] + M1[2, j] * M2[i, 2].
TFloatMatrix Mult(const TFloatMatrix& m1, const TFloatMatrix& m2);

// (a + 32767) >> 16: exact halves round down (1.5 gives 1, -1.5 gives -2).
int32_t FixedRound(TFixed a);
// The 64-bit product shifted right by 16, kept to 32 bits.
TFixed FixedMul(TFixed a, TFixed b);
// a * 65536 / b truncated toward zero; raises EVelmiraError when b is 0 or the
// quotient does not fit in 32 bits.
TFixed FixedDiv(int32_t a, int32_t b);
