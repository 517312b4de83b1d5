/*
 * Builds a plane mapping as a 3x3 float matrix and inverts it into fixed-point coefficients, so
 * that a destination pixel finds its source pixel by integer sums and shifts. Translate, Scale,
 * Skew and Rotate go through Append, which multiplies Matrix and clears both validity flags.
 * PrepareTransform has to run after that and before the pixel mappings, because they read FA to FF
 * without testing TransformValid. The bounds use the forward matrix and FSrcRect instead, and are
 * cached until FBoundsCacheValid is cleared.
 */
#include "engine/ZTK.Transformation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double DegToRad = 0.017453292519943295;
constexpr double SingularDeterminant = 0.00001;
// Leaving out -2^31 bounds one product by 2^31 * (2^31 - 1) = 2^62 - 2^31. Two of them reach 2^63
// - 2^32, which leaves room for an offset below 2^31 plus 2047.
constexpr int32_t CoefficientLimit = std::numeric_limits<int32_t>::max();

// Nearest integer, halves to even, limited to the 32-bit range (NaN gives 0).
int32_t RoundSaturated(double v) {
  if (std::isnan(v)) {
    return 0;
  }
  const double r = std::nearbyint(v);
  return static_cast<int32_t>(std::clamp(r, double(std::numeric_limits<int32_t>::min()),
                                         double(std::numeric_limits<int32_t>::max())));
}

// Drops the fraction, so callers round first; clamping before the cast matters because converting
// an out-of-range double to int32_t is undefined.
int32_t ToInt32Saturated(double v) {
  if (std::isnan(v)) {
    return 0;
  }
  return static_cast<int32_t>(std::clamp(v, double(std::numeric_limits<int32_t>::min()),
                                         double(std::numeric_limits<int32_t>::max())));
}

// A 64-bit sum shifted right by 12 can still need about 52 bits, so it is clamped rather than cut
// to its low 32 bits.
int32_t ToInt32Saturated(int64_t v) {
  return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()));
}

// A coefficient kept one inside the 32-bit range: then two products of it with any 32-bit
// coordinate plus a third coefficient and a rounding term always fit in 64 bits.
int32_t RoundCoefficient(double v) {
  // A value of 0.5 becomes 2048 and 1/3 becomes 1365. Magnitudes from about 524288 upwards reach
  // the limit and are clamped.
  return std::clamp(RoundSaturated(v * 4096.0), -CoefficientLimit, CoefficientLimit);
}

// Row-and-column product a x b, each term in double precision; M(c, r) is row r, column c.
TFloatMatrix Multiply(const TFloatMatrix& a, const TFloatMatrix& b) {
  TFloatMatrix result;
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) {
        sum += double(a(k, r)) * double(b(c, k));
      }
      result(c, r) = float(sum);
    }
  }
  return result;
}

// The adjugate times 1/determinant, minors in double precision; the identity when the
// matrix is (nearly) singular.
TFloatMatrix Inverse(const TFloatMatrix& m) {
  auto e = [&m](int r, int c) { return double(m(c, r)); };
  auto minor = [&e](int r0, int c0, int r1, int c1) {
    return e(r0, c0) * e(r1, c1) - e(r0, c1) * e(r1, c0);
  };
  const double det = e(0, 0) * minor(1, 1, 2, 2) - e(0, 1) * minor(1, 0, 2, 2) +
                     e(0, 2) * minor(1, 0, 2, 1);
  if (std::abs(det) < SingularDeterminant) {
    return IdentityMatrix;
  }
  const double scale = 1.0 / det;
  // inverse(r, c) = cofactor(c, r) / det
  const double adj[3][3] = {
      {minor(1, 1, 2, 2), -minor(0, 1, 2, 2), minor(0, 1, 1, 2)},
      {-minor(1, 0, 2, 2), minor(0, 0, 2, 2), -minor(0, 0, 1, 2)},
      {minor(1, 0, 2, 1), -minor(0, 0, 2, 1), minor(0, 0, 1, 1)},
  };
  TFloatMatrix result;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      result(c, r) = float(adj[r][c] * scale);
    }
  }
  return result;
}

// Uses the first two rows only: the third is taken as 0, 0, 1, so there is no division by a third
// coordinate.
TFloatPoint Apply(const TFloatMatrix& m, const TFloatPoint& p) {
  return {m(0, 0) * p.X + m(1, 0) * p.Y + m(2, 0), m(0, 1) * p.X + m(1, 1) * p.Y + m(2, 1)};
}

}  // namespace

// ============================================================================================
// TZTKTransformation

void TZTKTransformation::SetSrcRect(const TFloatRect& rect) {
  FSrcRect = rect;
  FSrcRectI = {RoundSaturated(rect.Left), RoundSaturated(rect.Top), RoundSaturated(rect.Right),
               RoundSaturated(rect.Bottom)};
  // The coefficients do not depend on the rectangle, but the bounds do; clearing both flags makes
  // a caller that tests TransformValid prepare again.
  TransformValid = false;
  FBoundsCacheValid = false;
}

void TZTKTransformation::TransformRow(int32_t dstX, int32_t dstY, int32_t count, int32_t* srcX,
                                      int32_t* srcY) const {
  for (int32_t i = 0; i < count; ++i) {
    Transform(dstX + i, dstY, srcX[i], srcY[i]);
  }
}

// ============================================================================================
// TZTKAffineTransformation

TZTKAffineTransformation::TZTKAffineTransformation() { Clear(); }

void TZTKAffineTransformation::Clear() {
  Matrix = IdentityMatrix;
  TransformValid = false;
  FBoundsCacheValid = false;
}

void TZTKAffineTransformation::Append(const TFloatMatrix& operation) {
  // The new operation stands on the left, so it acts last: Translate(10, 0) then Scale(2, 2) takes
  // x = 1 to (1 + 10) * 2 = 22. Multiply fills a separate result, so Matrix can be both operand
  // and target.
  Matrix = Multiply(operation, Matrix);
  TransformValid = false;
  FBoundsCacheValid = false;
}

void TZTKAffineTransformation::Translate(float dx, float dy) {
  TFloatMatrix o = IdentityMatrix;
  o(2, 0) = dx;
  o(2, 1) = dy;
  Append(o);
}

void TZTKAffineTransformation::Scale(float sx, float sy) {
  TFloatMatrix o = IdentityMatrix;
  o(0, 0) = sx == 0 ? 0.001f : sx;
  o(1, 1) = sy == 0 ? 0.001f : sy;
  Append(o);
}

void TZTKAffineTransformation::Skew(float fx, float fy) {
  TFloatMatrix o = IdentityMatrix;
  o(1, 0) = fx;
  o(0, 1) = fy;
  Append(o);
}

void TZTKAffineTransformation::Rotate(float cx, float cy, float alpha) {
  const bool aroundCentre = cx != 0 || cy != 0;
  if (aroundCentre) {
    Translate(-cx, -cy);
  }
  const float radians = float(alpha * DegToRad);
  const float s = float(std::sin(double(radians)));
  const float c = float(std::cos(double(radians)));
  TFloatMatrix o = IdentityMatrix;
  // Gives x' = c * x + s * y and y' = -s * x + c * y. At 90 degrees (1, 0) goes to about (0, -1),
  // which is upwards when y points down.
  o(0, 0) = c;
  o(1, 0) = s;
  o(0, 1) = -s;
  o(1, 1) = c;
  Append(o);
  if (aroundCentre) {
    Translate(cx, cy);
  }
}

TFloatPoint TZTKAffineTransformation::TransformPoint(const TFloatPoint& p) const {
  return Apply(Matrix, p);
}

void TZTKAffineTransformation::PrepareTransform() {
  // For a nearly singular Matrix this is the identity, so the preparation still succeeds and each
  // destination pixel maps to the source pixel with the same coordinates.
  const TFloatMatrix inverse = Inverse(Matrix);
  FA = RoundCoefficient(inverse(0, 0));
  FB = RoundCoefficient(inverse(1, 0));
  FC = RoundCoefficient(inverse(2, 0));
  FD = RoundCoefficient(inverse(0, 1));
  FE = RoundCoefficient(inverse(1, 1));
  FF = RoundCoefficient(inverse(2, 1));
  TransformValid = true;
  // Matrix is public and AddTransformation writes it without clearing any flag, so bounds cached
  // from an earlier matrix are dropped here.
  FBoundsCacheValid = false;
}

void TZTKAffineTransformation::InverseSums(int32_t dstX, int32_t dstY, int64_t& x,
                                           int64_t& y) const {
  // Widening each coordinate before multiplying keeps the products in 64 bits. No rounding term is
  // added, because callers shift by different amounts and need different ones.
  x = int64_t(dstX) * FA + int64_t(dstY) * FB + FC;
  y = int64_t(dstX) * FD + int64_t(dstY) * FE + FF;
}

void TZTKAffineTransformation::Transform(int32_t dstX, int32_t dstY, int32_t& srcX,
                                         int32_t& srcY) const {
  // The inherited TransformRow calls Transform, so a class that returned to that version while
  // keeping this method would recurse without end.
  TransformRow(dstX, dstY, 1, &srcX, &srcY);
}

void TZTKAffineTransformation::TransformRow(int32_t dstX, int32_t dstY, int32_t count,
                                            int32_t* srcX, int32_t* srcY) const {
  // + 2047 and >> 12 round to the nearest pixel with exact halves downwards.
  int64_t x = 0, y = 0;
  InverseSums(dstX, dstY, x, y);
  // With Scale(2, 2) FA is 2048, so dstX = 3 sums to 6144, or 1.5 pixels; 6144 + 2047 = 8191, and
  // 8191 >> 12 = 1. One unit more, 6145, would give 2.
  x += 2047;
  y += 2047;
  for (int32_t i = 0; i < count; ++i, x += FA, y += FD) {
    srcX[i] = ToInt32Saturated(x >> 12);
    srcY[i] = ToInt32Saturated(y >> 12);
  }
}

void TZTKAffineTransformation::Transform256(int32_t dstX, int32_t dstY, int32_t& srcX256,
                                            int32_t& srcY256) const {
  int64_t x = 0, y = 0;
  InverseSums(dstX, dstY, x, y);
  // Going from 12 to 8 fractional bits drops 4, and 7 is one less than half of 16: a remainder of
  // 8 rounds down, 9 rounds up.
  srcX256 = ToInt32Saturated((x + 7) >> 4);
  srcY256 = ToInt32Saturated((y + 7) >> 4);
}

TRect TZTKAffineTransformation::GetTransformedBounds() {
  if (FBoundsCacheValid) {
    return FBoundsCache;
  }
  // A rotation or skew can make any of the four corners the outermost one, so all are mapped
  // before taking the extremes.
  const TFloatPoint corners[4] = {
      TransformPoint({FSrcRect.Left, FSrcRect.Top}),
      TransformPoint({FSrcRect.Right, FSrcRect.Top}),
      TransformPoint({FSrcRect.Left, FSrcRect.Bottom}),
      TransformPoint({FSrcRect.Right, FSrcRect.Bottom}),
  };
  float minX = corners[0].X, maxX = corners[0].X, minY = corners[0].Y, maxY = corners[0].Y;
  for (const TFloatPoint& p : corners) {
    minX = std::min(minX, p.X);
    maxX = std::max(maxX, p.X);
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  // Half a pixel is added on each side before going to whole numbers: an image from 10 to 20 gives
  // trunc(9.5) = 9 and ceil(20.5) = 21.
  FBoundsCache = {ToInt32Saturated(std::trunc(minX - 0.5f)),
                  ToInt32Saturated(std::trunc(minY - 0.5f)),
                  ToInt32Saturated(std::ceil(maxX + 0.5f)),
                  ToInt32Saturated(std::ceil(maxY + 0.5f))};
  FBoundsCacheValid = true;
  return FBoundsCache;
}

// ============================================================================================
// TZTKAffineReverseTransformation

void TZTKAffineReverseTransformation::PrepareTransform() {
  TZTKAffineTransformation::PrepareTransform();
  // Kept in floats beside the integer coefficients, so ReverseTransform returns fractional
  // positions where Transform returns whole pixels.
  FInverseMatrix = Inverse(Matrix);
}

TFloatPoint TZTKAffineReverseTransformation::ReverseTransform(const TFloatPoint& p) const {
  return Apply(FInverseMatrix, p);
}

TFloatPoint TZTKAffineReverseTransformation::TransformNormal(const TFloatPoint& p) const {
  return Apply(Matrix, p);
}

void TZTKAffineReverseTransformation::AddTransformation(
    const TZTKAffineReverseTransformation& transformation) {
  // This bypasses Append, so TransformValid stays set if it was. Until the next PrepareTransform,
  // TransformPoint already uses the product while Transform and ReverseTransform still use the old
  // inverse.
  Matrix = Multiply(transformation.Matrix, Matrix);
}
