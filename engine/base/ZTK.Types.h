#pragma once
// Geometry records of the engine: 16.16 fixed point, integer and floating points and
// rectangles, and the 3x3 matrix and vector types of the affine transformations.

#include <algorithm>
#include <array>
#include <cstdint>

// Signed 16.16 fixed point: 65536 is 1.0.
using TFixed = int32_t;
inline constexpr TFixed FixedOne = 65536;
inline constexpr TFixed FixedHalf = 32768;

struct TPoint {
  int32_t X = 0, Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int32_t cx = 0, cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

// Integer rectangle with Right and Bottom exclusive. Its width and height reach 2^32 - 1.
struct TRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;

  int64_t Width() const { return int64_t(Right) - Left; }
  int64_t Height() const { return int64_t(Bottom) - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// The larger Left and Top and the smaller Right and Bottom; (0, 0, 0, 0) when Right < Left
// or Bottom < Top. A result with Right = Left or Bottom = Top is kept as it is (and is empty).
// Inline: every dab intersects a few.
inline TRect IntersectRect(const TRect& a, const TRect& b) {
  const TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                std::min(a.Bottom, b.Bottom)};
  if (r.Right < r.Left || r.Bottom < r.Top) {
    return TRect{};
  }
  return r;
}

struct TFloatPoint {
  float X = 0, Y = 0;
  friend bool operator==(const TFloatPoint&, const TFloatPoint&) = default;
};

struct TFixedPoint {
  TFixed X = 0, Y = 0;
  friend bool operator==(const TFixedPoint&, const TFixedPoint&) = default;
};

struct TFloatRect {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;

  TFloatPoint TopLeft() const { return {Left, Top}; }
  TFloatPoint BottomRight() const { return {Right, Bottom}; }
  void SetTopLeft(TFloatPoint p) { Left = p.X, Top = p.Y; }
  void SetBottomRight(TFloatPoint p) { Right = p.X, Bottom = p.Y; }
  friend bool operator==(const TFloatRect&, const TFloatRect&) = default;
};

// How a floating rectangle becomes an integer one: to the nearest integers, grown to the
// enclosing integers, or shrunk to the enclosed integers.
enum class TRectRounding : uint8_t { Closest, Outside, Inside };

using TVector3 = std::array<float, 3>;

// A 3x3 matrix; element M[i, j] is stored at position 3 * i + j.
struct TFloatMatrix {
  std::array<float, 9> E{};

  float& operator()(int i, int j) { return E[3 * i + j]; }
  float operator()(int i, int j) const { return E[3 * i + j]; }
  friend bool operator==(const TFloatMatrix&, const TFloatMatrix&) = default;
};

inline constexpr TFloatMatrix IdentityMatrix = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
