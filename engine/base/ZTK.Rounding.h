#pragma once
// The program's conversions of floating-point values to integers. One rule for all of them:
// NaN gives 0, and a result beyond the target's range (infinities included) gives the end of
// the range it lies past. Converting such a value with a plain cast is undefined, and
// values read from files or typed in by users may be anything.

#include <cstdint>

// Declared only, so that layers with geometry types of their own can round too.
struct TRect;
struct TFloatRect;

// The nearest integer, halves to even.
int32_t RoundToInt32(double value);
int64_t RoundToInt64(double value);
// The largest integer not above value, and the smallest not below it.
int32_t FloorToInt32(double value);
int32_t CeilToInt32(double value);
// Toward zero.
int32_t TruncToInt32(double value);

// Each side rounded separately.
TRect RoundRect(const TFloatRect& rect);
