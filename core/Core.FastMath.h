#pragma once
// The single-precision maths routines that the hot loops call, through routine
// pointers set once at program start and never changed.

#include <cstdint>

extern int32_t (*FastMax)(int32_t a, int32_t b);
extern float (*FastMaxF)(float a, float b);        // a when a > b, else b
extern int32_t (*FastMin)(int32_t a, int32_t b);
extern float (*FastMinF)(float a, float b);        // a when a < b, else b
extern int32_t (*FastFloor)(float value);
extern int32_t (*FastCeil)(float value);           // the truncated value, plus 1 for a positive fraction
extern float (*FastSqrt)(float value);
extern float (*FastFMod)(float a, float b);        // a - Trunc(a / b) * b, with the sign of a
extern float (*FastDegToRad)(float degrees);
extern float (*FastRadToDeg)(float radians);
extern float (*FastPower)(float base, float exponent);
extern float (*FastArcCos)(float value);
extern float (*FastArcTan2)(float y, float x);
extern float (*FastHypot)(float x, float y);       // |(x, y)| without overflow
