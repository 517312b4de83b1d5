/*
 * Supplies stateless arithmetic helpers and one constant table of function pointers through which
 * some of them are also reached. The table's entries are thin wrappers, except the fill, which is
 * the public function itself. The matrix inverse builds on the determinant, the adjugate and a
 * scaling, in that order. Bad input is answered differently from place to place: MulDiv returns
 * -1, Invert yields the identity and FixedDiv raises.
 */
#include "engine/base/ZTK.LowLevel.h"

#include "core/base/Core.Exception.h"
#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// ============================================================================================
// Routine table entries
// ============================================================================================

void MoveBytesImpl(void* dest, const void* source, std::size_t count) {
  // The test lets an empty block come with null pointers, which memmove need not accept even for a
  // count of 0.
  if (count > 0) {
    std::memmove(dest, source, count);
  }
}

int32_t MaxInt32Impl(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t MinInt32Impl(int32_t a, int32_t b) { return a < b ? a : b; }
// A comparison with NaN is false, so b is the answer: (NaN, 1) gives 1, but (1, NaN) gives NaN.
float MaxSingleImpl(float a, float b) { return a > b ? a : b; }
float MinSingleImpl(float a, float b) { return a < b ? a : b; }

// For unit vectors the result runs from 0 (opposite) through 100 (perpendicular) to 200 (same
// direction).
float DotPercentImpl(TFloatPoint a, TFloatPoint b) {
  return (a.X * b.X + a.Y * b.Y + 1) * 100;
}

int32_t FloorSingleImpl(float value) { return FloorToInt32(value); }
int32_t CeilSingleImpl(float value) { return CeilToInt32(value); }

// Constant, and filled before any code runs: nothing can change it under a caller.
constinit const TZTKLowLevelRoutines Routines{&MoveBytesImpl,  &FillLongword,    &MaxInt32Impl,
                                              &MinInt32Impl,   &MaxSingleImpl,   &MinSingleImpl,
                                              &DotPercentImpl, &FloorSingleImpl, &CeilSingleImpl};

}  // namespace

const TZTKLowLevelRoutines& LowLevelRoutines() {
  return Routines;
}

// ============================================================================================
// Integer helpers
// ============================================================================================

uint8_t ClampByte(int32_t value) {
  return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

int32_t Constrain(int32_t lo, int32_t hi, int32_t value) {
  // The upper limit is tested first, which matters when the limits are crossed: with lo 10 and hi
  // 5, a value of 7 gives 5 and a value of 3 gives 10.
  if (value > hi) {
    return hi;
  }
  return value < lo ? lo : value;
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) {
    return -1;
  }
  // Magnitudes fit in 32 bits unsigned, so their product fits in 64.
  const uint64_t product = uint64_t(std::abs(int64_t(a))) * uint64_t(std::abs(int64_t(b)));
  // Widening comes before abs, because the magnitude of -2^31 does not fit in int32_t.
  const uint64_t divisor = uint64_t(std::abs(int64_t(c)));
  const uint64_t quotient = product / divisor;
  // Rounds up once the remainder reaches half the divisor, itself rounded up: 7 * 1 / 2 leaves 1,
  // which reaches 2 - 1, so 3 becomes 4. With divisor 3 a remainder of 1 stays down and 2 goes up.
  const uint64_t rounded = quotient + (product % divisor >= divisor - divisor / 2 ? 1 : 0);
  // The magnitude is tested before the sign is applied, so a result of exactly -2^31 is answered
  // with -1 too.
  if (rounded > uint64_t(std::numeric_limits<int32_t>::max())) {
    return -1;
  }
  const bool negative = ((a < 0) != (b < 0)) != (c < 0);  // an odd number of negatives
  return negative ? -int32_t(rounded) : int32_t(rounded);
}

float PowerF(float base, float exponent) {
  return std::pow(base, exponent);
}

void FillLongword(void* dest, std::size_t count, uint32_t value) {
  if (reinterpret_cast<std::uintptr_t>(dest) % alignof(uint32_t) == 0) {
    // The compiler turns this into aligned vector stores after a scalar head.
    std::fill_n(static_cast<uint32_t*>(dest), count, value);
    return;
  }
  // A misaligned address must not be written through a uint32_t pointer, so each word is copied as
  // bytes.
  auto* bytes = static_cast<unsigned char*>(dest);
  for (std::size_t i = 0; i < count; ++i) {
    std::memcpy(bytes + i * sizeof value, &value, sizeof value);
  }
}

// ============================================================================================
// Matrix arithmetic
// ============================================================================================

TVector3 VectorTransform(const TFloatMatrix& m, const TVector3& v) {
  TVector3 r{};
  // v acts as a row vector multiplied from the left: each result element combines one column of m.
  for (int j = 0; j < 3; ++j) {
    r[j] = m(0, j) * v[0] + m(1, j) * v[1] + m(2, j) * v[2];
  }
  return r;
}

float Det2x2(float a, float b, float c, float d) {
  return a * d - b * c;
}

float Det3x3(float a1, float a2, float a3, float b1, float b2, float b3, float c1, float c2, float c3) {
  // Expansion along the first column.
  return a1 * Det2x2(b2, b3, c2, c3) - b1 * Det2x2(a2, a3, c2, c3) + c1 * Det2x2(a2, a3, b2, b3);
}

float Determinant(const TFloatMatrix& m) {
  return Det3x3(m(0, 0), m(0, 1), m(0, 2), m(1, 0), m(1, 1), m(1, 2), m(2, 0), m(2, 1), m(2, 2));
}

void Adjoint(TFloatMatrix& m) {
  // The copy is needed because m is overwritten while later cofactors still read the old elements.
  const TFloatMatrix s = m;
  // Adj[i, j] is the cofactor of element [j, i]: the minor of the other rows and columns,
  // taken in cyclic order so that the sign comes out of the 2x2 determinant itself.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // For i = 0, j = 1 the rows are 2, 0 and the columns 1, 2, giving s(2,1) * s(0,2) - s(2,2) *
      // s(0,1), which already carries the cofactor's minus sign.
      const int r1 = (j + 1) % 3, r2 = (j + 2) % 3;
      const int c1 = (i + 1) % 3, c2 = (i + 2) % 3;
      m(i, j) = Det2x2(s(r1, c1), s(r1, c2), s(r2, c1), s(r2, c2));
    }
  }
}

void ScaleMatrix(TFloatMatrix& m, float factor) {
  for (float& e : m.E) {
    e *= factor;
  }
}

void Invert(TFloatMatrix& m) {
  // Must be taken before Adjoint overwrites m. The limit is absolute, so a strongly shrinking
  // matrix also counts as singular: scales of 0.003, 0.003 and 1 give 0.000009.
  const float d = Determinant(m);
  if (std::abs(d) < 0.00001f) {
    m = IdentityMatrix;
    return;
  }
  Adjoint(m);
  ScaleMatrix(m, 1 / d);
}

TFloatMatrix Mult(const TFloatMatrix& m1, const TFloatMatrix& m2) {
  TFloatMatrix r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // This is the product m2 * m1, so transforming a row vector by the result applies m2 first
      // and m1 second.
      r(i, j) = m1(0, j) * m2(i, 0) + m1(1, j) * m2(i, 1) + m1(2, j) * m2(i, 2);
    }
  }
  return r;
}

// ============================================================================================
// Fixed point
// ============================================================================================

int32_t FixedRound(TFixed a) {
  // In 64 bits: the addition wraps for values near the top of the range.
  return static_cast<int32_t>((int64_t(a) + 32767) >> 16);
}

TFixed FixedMul(TFixed a, TFixed b) {
  // The shift rounds toward minus infinity, unlike FixedDiv: raw -1 times raw 1 gives raw -1, not
  // 0.
  return static_cast<TFixed>((int64_t(a) * b) >> 16);
}

TFixed FixedDiv(int32_t a, int32_t b) {
  if (b == 0) {
    throw EVelmiraError("FixedDiv: division by zero");
  }
  // Scaling in 64 bits cannot overflow. 1 / 3 gives 21845, while 40000 / 1 gives 2621440000 and is
  // refused below.
  const int64_t quotient = int64_t(a) * 65536 / b;
  if (quotient > std::numeric_limits<int32_t>::max() || quotient < std::numeric_limits<int32_t>::min()) {
    throw EVelmiraError("FixedDiv: quotient out of range");
  }
  return static_cast<TFixed>(quotient);
}
