#pragma once
// The single-precision maths routines that the hot loops call.

#include <cstdint>

int32_t FastMax(int32_t a, int32_t b);
float FastMaxF(float a, float b);        // a when a > b, else b
int32_t FastMin(int32_t a, int32_t b);
float FastMinF(float a, float b);        // a when a < b, else b
// Floor and ceiling to 32 bits, saturating as RoundToInt32 does (ZTK.Rounding).
int32_t FastFloor(float value);
int32_t FastCeil(float value);
float FastSqrt(float value);
float FastFMod(float a, float b);        // a - Trunc(a / b) * b, with the sign of a
float FastDegToRad(float degrees);
float FastRadToDeg(float radians);
float FastPower(float base, float exponent);
float FastArcCos(float value);
float FastArcTan2(float y, float x);
float FastHypot(float x, float y);       // |(x, y)| without overflow
