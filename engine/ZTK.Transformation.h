#pragma once
// Plane transformations for the resampling transfers: a source rectangle, the integer bounds
// of its image, and a fast mapping from a destination pixel back to its source pixel.

#include "engine/base/ZTK.Types.h"

#include <cstdint>

// What the transform transfers need of a transformation. Once prepared, the mapping
// functions only read the object and may run on many threads at once.
class TZTKTransformation {
public:
  virtual ~TZTKTransformation() = default;

  // The source pixel of a destination pixel.
  virtual void Transform(int32_t dstX, int32_t dstY, int32_t& srcX, int32_t& srcY) const = 0;
  // The source pixels of count destination pixels from (dstX, dstY) rightwards: the same as
  // Transform for each, which is what it does here.
  virtual void TransformRow(int32_t dstX, int32_t dstY, int32_t count, int32_t* srcX,
                            int32_t* srcY) const;
  // The source position of a destination pixel in 1/256 pixel.
  virtual void Transform256(int32_t dstX, int32_t dstY, int32_t& srcX256,
                            int32_t& srcY256) const = 0;
  // Computes what Transform needs; call after every change and before the mapping.
  virtual void PrepareTransform() = 0;
  // The integer destination rectangle covering the image of SrcRect; cached until a change.
  virtual TRect GetTransformedBounds() = 0;

  const TFloatRect& SrcRect() const { return FSrcRect; }
  // Also rounds each side into SrcRectI (halves to even) and invalidates the preparation.
  void SetSrcRect(const TFloatRect& rect);
  const TRect& SrcRectI() const { return FSrcRectI; }

  // The integer coefficients of the mapping are current.
  bool TransformValid = false;

protected:
  TFloatRect FSrcRect;
  TRect FSrcRectI;
  TRect FBoundsCache;
  bool FBoundsCacheValid = false;
};

// A 3x3 matrix transformation (source to destination), built by appending translations,
// scalings, skews and rotations; each new operation acts on the result of the earlier ones.
class TZTKAffineTransformation : public TZTKTransformation {
public:
  TZTKAffineTransformation();

  // Back to the identity.
  void Clear();
  void Translate(float dx, float dy);
  // A factor of exactly 0 becomes 0.001 so that the matrix stays invertible.
  void Scale(float sx, float sy);
  // x' = x + fx * y, y' = fy * x + y.
  void Skew(float fx, float fy);
  // Alpha in degrees about (cx, cy); a positive angle turns a y-down image counter-clockwise.
  void Rotate(float cx, float cy, float alpha);

  // p mapped forward through Matrix.
  TFloatPoint TransformPoint(const TFloatPoint& p) const;

  // Rounds to the nearest source pixel, exact halves downwards. The sums are computed in
  // 64 bits, so large coordinates or coefficients do not wrap.
  void Transform(int32_t dstX, int32_t dstY, int32_t& srcX, int32_t& srcY) const override;
  // Steps the sums along the row instead of multiplying for every pixel; same results.
  void TransformRow(int32_t dstX, int32_t dstY, int32_t count, int32_t* srcX,
                    int32_t* srcY) const override;
  void Transform256(int32_t dstX, int32_t dstY, int32_t& srcX256,
                    int32_t& srcY256) const override;
  void PrepareTransform() override;
  TRect GetTransformedBounds() override;

  // The sums of destination pixel (x, y), with the rounding TransformRow adds; a source
  // pixel is the sum shifted right by 12. For loops that step the sums themselves.
  void RoundedSums(int32_t x, int32_t y, int64_t& sx, int64_t& sy) const {
    InverseSums(x, y, sx, sy);
    sx += 2047;
    sy += 2047;
  }
  // The change of the sums one pixel to the right.
  int32_t StepX() const { return FA; }
  int32_t StepY() const { return FD; }

  // The forward matrix; Matrix(column, row).
  TFloatMatrix Matrix;

protected:
  // Matrix := operation x Matrix.
  void Append(const TFloatMatrix& operation);
  // The source position of a destination pixel with 12 fractional bits, in 64 bits.
  void InverseSums(int32_t dstX, int32_t dstY, int64_t& x, int64_t& y) const;

  // The inverse matrix with 12 fractional bits (value x 4096).
  int32_t FA = 0, FB = 0, FC = 0, FD = 0, FE = 0, FF = 0;
};

// An affine transformation that also keeps its inverse for mapping points back.
class TZTKAffineReverseTransformation : public TZTKAffineTransformation {
public:
  void PrepareTransform() override;

  // p mapped through the inverse as of the last PrepareTransform.
  TFloatPoint ReverseTransform(const TFloatPoint& p) const;
  // The same as TransformPoint.
  TFloatPoint TransformNormal(const TFloatPoint& p) const;
  // Applies transformation after this one. Leaves the preparation as it was: prepare again.
  void AddTransformation(const TZTKAffineReverseTransformation& transformation);

private:
  TFloatMatrix FInverseMatrix = IdentityMatrix;
};
