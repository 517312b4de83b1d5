#pragma once
// The view's one rounding of coordinates: to the nearest integer, halves to even.

#include <cstdint>

// value rounded to the nearest integer, halves to even; beyond the 32-bit range it
// saturates and NaN gives 0, so a damaged coordinate cannot overflow what follows.
int32_t RoundHalfEven(double value);
