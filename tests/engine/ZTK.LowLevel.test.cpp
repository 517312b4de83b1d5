/*
 * Checks the low-level arithmetic: clamping, rounding shifts, fixed-point numbers with 16 fraction
 * bits, word fills, the routine table and 3 by 3 matrices. Most scalar cases are tables that sit
 * on the borders where rounding, sign or overflow changes the result. Matrix results are compared
 * exactly where small whole numbers allow it, and with a tolerance after a division.
 */
#include "engine/base/ZTK.LowLevel.h"

#include "core/base/Core.Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();

// The ordinary row-by-column product, as a reference for Mult.
TFloatMatrix Product(const TFloatMatrix& a, const TFloatMatrix& b) {
  TFloatMatrix r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r(i, j) = a(i, 0) * b(0, j) + a(i, 1) * b(1, j) + a(i, 2) * b(2, j);
    }
  }
  return r;
}

// Used for inverses, whose elements such as 1/6 have no exact float value.
void ExpectNear(const TFloatMatrix& actual, const TFloatMatrix& expected) {
  for (int k = 0; k < 9; ++k) {
    EXPECT_NEAR(actual.E[k], expected.E[k], 1e-5f) << "element " << k;
  }
}

const TFloatMatrix Sample = {{2, 0, 1, 1, 3, 2, 1, 1, 2}};  // determinant 6

}  // namespace

TEST(ZTKLowLevel, ClampByte) {
  struct TCase {
    int32_t value;
    int expected;
  };
  const TCase cases[] = {{-5, 0}, {300, 255}, {0, 0}, {255, 255}, {128, 128}, {Int32Min, 0}, {Int32Max, 255}};
  for (const TCase& c : cases) {
    EXPECT_EQ(ClampByte(c.value), c.expected) << c.value;
  }
}

TEST(ZTKLowLevel, Constrain) {
  EXPECT_EQ(Constrain(0, 10, 11), 10);
  EXPECT_EQ(Constrain(0, 10, -1), 0);
  EXPECT_EQ(Constrain(0, 10, 5), 5);
  EXPECT_EQ(Constrain(0, 10, 0), 0);
  EXPECT_EQ(Constrain(0, 10, 10), 10);
}

TEST(ZTKLowLevel, ShiftsRoundTowardMinusInfinity) {
  // Plain integer division would cut -1 / 16 to 0; here it gives -1, and -257 / 256 gives -2.
  EXPECT_EQ(Div16(-1), -1);
  EXPECT_EQ(Div16(31), 1);
  EXPECT_EQ(Div256(255), 0);
  EXPECT_EQ(Div256(-256), -1);
  EXPECT_EQ(Div256(-257), -2);
  EXPECT_EQ(Div512(-513), -2);
  EXPECT_EQ(Div4096(4096), 1);
  EXPECT_EQ(Div4096(-1), -1);
}

TEST(ZTKLowLevel, MulDiv) {
  struct TCase {
    const char* name;
    int32_t a, b, c, expected;
  };
  // The result is a * b / c with halves rounded away from zero: 7 / 2 = 3.5 gives 4 and -3.5 gives
  // -4. A zero divisor or a result that is too large gives -1, which a caller cannot tell from a
  // true -1. The limit applies to the magnitude, so even -2^31, which an int32_t can hold, is
  // refused.
  const TCase cases[] = {
      {"half rounds away from zero", 7, 1, 2, 4},
      {"negative half rounds away from zero", -7, 1, 2, -4},
      {"negative -1.5", -3, 1, 2, -2},
      {"division by zero", 1, 1, 0, -1},
      {"negative divisor", 7, 1, -2, -4},
      {"negative factor", 7, -1, 2, -4},
      {"two negatives", -7, -1, 2, 4},
      {"three negatives", -7, -1, -2, -4},
      {"below half", 4, 1, 3, 1},
      {"above half", 5, 1, 3, 2},
      {"3.75", 5, 3, 4, 4},
      {"zero", 0, 5, 3, 0},
      {"64-bit intermediate", 65536, 65536, 65536, 65536},
      {"largest result", Int32Max, 2, 2, Int32Max},
      {"quotient too large", 65536, 65536, 1, -1},
      {"quotient just too large", 65535, 65537, 1, -1},
      {"2^31 does not fit", Int32Min, 1, 1, -1},
      {"rounding up to 2^31 does not fit", Int32Max, 2, 1, -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected);
  }
}

TEST(ZTKLowLevel, FixedRound) {
  struct TCase {
    TFixed value;
    int32_t expected;
  };
  // Halves round down, toward minus infinity: 98304 is 1.5 and gives 1, -98304 gives -2, and one
  // unit above a half goes up. The largest value gives 32768, so adding the half must not overflow
  // 32 bits.
  const TCase cases[] = {
      {98304, 1},   {98305, 2},          {-98304, -2},         {0, 0},
      {32767, 0},   {32768, 0},          {32769, 1},           {-32768, -1},
      {65536, 1},   {Int32Max, 32768},      {Int32Min, -32768},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(FixedRound(c.value), c.expected) << c.value;
  }
}

TEST(ZTKLowLevel, FixedMul) {
  EXPECT_EQ(FixedMul(2 * FixedOne, 3 * FixedOne), 6 * FixedOne);
  EXPECT_EQ(FixedMul(-FixedHalf, FixedOne), -FixedHalf);
  EXPECT_EQ(FixedMul(FixedHalf, FixedHalf), FixedOne / 4);
  EXPECT_EQ(FixedMul(-1, 1), -1);  // the shift floors
  // 90000 * 65536 = 5898240000, and taking away 2^32 leaves 1603272704: the product wraps without
  // an error, unlike FixedDiv.
  EXPECT_EQ(FixedMul(30000 * FixedOne, 3 * FixedOne), TFixed(1603272704));  // 90000.0 kept to 32 bits
}

TEST(ZTKLowLevel, FixedDiv) {
  // The operands are plain integers and only the quotient is fixed-point: 1 * 65536 / 2 = 32768.
  EXPECT_EQ(FixedDiv(1, 2), FixedHalf);
  EXPECT_EQ(FixedDiv(3, 2), 98304);
  EXPECT_EQ(FixedDiv(-1, 3), -21845);  // truncated toward zero
  // -32768 * 65536 is exactly -2^31, the lowest quotient that fits.
  EXPECT_EQ(FixedDiv(-32768, 1), Int32Min);
  EXPECT_EQ(FixedDiv(800, 400), 2 * FixedOne);
}

TEST(ZTKLowLevel, FixedDivRefusesZeroAndOverflow) {
  EXPECT_THROW(FixedDiv(1, 0), EVelmiraError);
  // 32768 * 65536 is 2^31, one more than the largest int32_t, so this side of the range ends one
  // step earlier.
  EXPECT_THROW(FixedDiv(32768, 1), EVelmiraError);
  EXPECT_THROW(FixedDiv(Int32Min, -1), EVelmiraError);
}

TEST(ZTKLowLevel, PowerF) {
  EXPECT_EQ(PowerF(2, 10), 1024);
  EXPECT_EQ(PowerF(4, 0.5f), 2);
  EXPECT_EQ(PowerF(3, 0), 1);
}

TEST(ZTKLowLevel, FillLongwordFillsExactlyCountWordsAtAnyAlignment) {
  // The four bytes of Value differ, so a fill that starts at the wrong byte shows up. Guard is the
  // word made of the 0x5A bytes that the buffer is preset to.
  constexpr uint32_t Value = 0xA1B2C3D4, Guard = 0x5A5A5A5A;
  for (std::size_t offset : {0u, 1u, 2u, 4u, 8u, 12u}) {
    for (std::size_t count : {0u, 1u, 3u, 31u, 32u, 33u, 100u}) {
      SCOPED_TRACE(testing::Message() << "offset " << offset << " count " << count);
      // At the largest offset, 12, the fill starts at byte 28 and 100 words end at byte 428 of
      // 512, which leaves guard words behind it to check.
      alignas(16) unsigned char buffer[4 * 128];
      std::memset(buffer, 0x5A, sizeof buffer);
      FillLongword(buffer + 16 + offset, count, Value);
      for (std::size_t i = 0; i < (sizeof buffer - 32) / 4; ++i) {
        uint32_t word;
        // Offsets 1 and 2 give addresses that are not aligned for a uint32_t, so the word is
        // copied out and not read through a pointer.
        std::memcpy(&word, buffer + 16 + offset + 4 * i, 4);
        ASSERT_EQ(word, i < count ? Value : Guard) << "word " << i;
      }
      for (std::size_t i = 0; i < 16 + offset; ++i) {
        ASSERT_EQ(buffer[i], 0x5A) << "byte before " << i;
      }
    }
  }
}

TEST(ZTKLowLevel, RoutineTable) {
  const TZTKLowLevelRoutines& r = LowLevelRoutines();
  // Each call must return the same table, not a copy.
  EXPECT_EQ(&r, &LowLevelRoutines());
  EXPECT_EQ(r.MaxInt32(-3, 2), 2);
  EXPECT_EQ(r.MinInt32(-3, 2), -3);
  EXPECT_EQ(r.MaxSingle(-0.5f, 0.25f), 0.25f);
  EXPECT_EQ(r.MinSingle(-0.5f, 0.25f), -0.5f);
  // The dot product from -1 to 1 is mapped to 0 .. 200: 0.5 gives (1 + 0.5) * 100 = 150, and
  // opposite vectors give 0.
  EXPECT_EQ(r.DotPercent({0.5f, 0.5f}, {1, 0}), 150);
  EXPECT_EQ(r.DotPercent({0, 1}, {0, -1}), 0);
  uint32_t words[3] = {};
  r.FillLongword(words, 2, 7);
  EXPECT_EQ(words[1], 7u);
  EXPECT_EQ(words[2], 0u);
  char text[] = "abcdef";
  // A byte-by-byte copy from the front would read bytes it had already overwritten and give
  // "aaaaaf".
  r.MoveBytes(text + 1, text, 4);  // overlapping
  EXPECT_STREQ(text, "aabcdf");
}

TEST(ZTKLowLevel, FloorAndCeilSingle) {
  struct TCase {
    float value;
    int32_t floor, ceil;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Values beyond the int32_t range stop at its ends and NaN gives 0; a plain cast of such floats
  // would be undefined behaviour.
  const TCase cases[] = {
      {1.5f, 1, 2}, {-1.5f, -2, -1}, {2, 2, 2}, {-0.0f, 0, 0}, {0.25f, 0, 1},
      {3e9f, Int32Max, Int32Max}, {-3e9f, Int32Min, Int32Min}, {nan, 0, 0},
  };
  const TZTKLowLevelRoutines& r = LowLevelRoutines();
  for (const TCase& c : cases) {
    EXPECT_EQ(r.FloorSingle(c.value), c.floor) << c.value;
    EXPECT_EQ(r.CeilSingle(c.value), c.ceil) << c.value;
  }
}

TEST(ZTKLowLevel, Determinants) {
  EXPECT_EQ(Det2x2(1, 2, 3, 4), -2);
  // Along the first row: 2 * (3 * 2 - 2 * 1) - 0 + 1 * (1 * 1 - 3 * 1) = 8 - 2 = 6.
  EXPECT_EQ(Det3x3(2, 0, 1, 1, 3, 2, 1, 1, 2), 6);
  EXPECT_EQ(Determinant(Sample), 6);
  EXPECT_EQ(Determinant(IdentityMatrix), 1);
}

TEST(ZTKLowLevel, AdjointIsTheTransposedCofactorMatrix) {
  TFloatMatrix m = Sample;
  Adjoint(m);
  // The first element is 3 * 2 - 2 * 1 = 4. Multiplying Sample by this matrix gives 6, its
  // determinant, along the diagonal and 0 elsewhere.
  EXPECT_EQ(m, (TFloatMatrix{{4, 1, -3, 0, 3, -3, -2, -2, 6}}));
}

TEST(ZTKLowLevel, ScaleMatrix) {
  TFloatMatrix m = Sample;
  ScaleMatrix(m, 2);
  EXPECT_EQ(m, (TFloatMatrix{{4, 0, 2, 2, 6, 4, 2, 2, 4}}));
}

TEST(ZTKLowLevel, InvertGivesTheInverse) {
  TFloatMatrix m = Sample;
  Invert(m);
  ExpectNear(Product(Sample, m), IdentityMatrix);
  // The determinant, 0.00002, is small but still counts as invertible, and 1 / 0.00002 = 50000.
  TFloatMatrix diagonal = {{1, 0, 0, 0, 1, 0, 0, 0, 0.00002f}};
  Invert(diagonal);
  EXPECT_NEAR(diagonal(2, 2), 50000, 1);
}

TEST(ZTKLowLevel, InvertOfANearlySingularMatrixIsTheIdentity) {
  // This matrix has an inverse in theory, but its determinant is below the limit Invert accepts.
  // The caller gets the identity and no error, just as for the singular matrix below, whose second
  // row is twice the first.
  TFloatMatrix m = {{0.01f, 0, 0, 0, 0.01f, 0, 0, 0, 0.01f}};  // determinant 0.000001
  Invert(m);
  EXPECT_EQ(m, IdentityMatrix);
  TFloatMatrix singular = {{1, 2, 3, 2, 4, 6, 0, 0, 1}};
  Invert(singular);
  EXPECT_EQ(singular, IdentityMatrix);
}

TEST(ZTKLowLevel, MultAppliesTheSecondMatrixFirst) {
  const TFloatMatrix other = {{1, 2, 0, 0, 1, 0, 3, 0, 1}};
  // The arguments are swapped on purpose: Mult(a, b) is the ordinary product b * a.
  EXPECT_EQ(Mult(Sample, other), Product(other, Sample));
  EXPECT_EQ(Mult(Sample, IdentityMatrix), Sample);
}

TEST(ZTKLowLevel, VectorTransformTakesTheVectorAsARow) {
  // The first component is 1 * 2 + 2 * 1 + 3 * 1 = 7, which runs down a column of Sample and not
  // along a row.
  EXPECT_EQ(VectorTransform(Sample, {1, 2, 3}), (TVector3{7, 9, 11}));
  EXPECT_EQ(VectorTransform(IdentityMatrix, {4, 5, 6}), (TVector3{4, 5, 6}));
}
