#pragma once
// The brush engine's vocabulary: 16.16 fixed-point numbers and points, the small enumerations
// every engine module shares, and the set of brush features.

#include "document/Core.DocumentData.ToolSettings.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <initializer_list>

// 65536 stands for 1.0.
using TPaintCoreFixed = int32_t;
inline constexpr TPaintCoreFixed PaintCoreFixedOne = 65536;

// The brush engine's rounding of fixed values: (value + 32767) div 65536, truncated toward
// zero, so 1.5 gives 1 and -1.0 gives 0. The tiled engine's FixedRound shifts instead (floor),
// which differs for negative values, hence a name of its own.
int32_t PaintCoreFixedRound(TPaintCoreFixed value);

struct TPaintCoreFixedPoint {
  TPaintCoreFixed X = 0, Y = 0;
  static TPaintCoreFixedPoint Create(const TPoint& point);
  static TPaintCoreFixedPoint Zero() { return {}; }
  friend bool operator==(const TPaintCoreFixedPoint&, const TPaintCoreFixedPoint&) = default;
};

struct TPaintCoreFloatPoint {
  float X = 0, Y = 0;
  static TPaintCoreFloatPoint Create(float x, float y) { return {x, y}; }
  static TPaintCoreFloatPoint Zero() { return {}; }
  friend bool operator==(const TPaintCoreFloatPoint&, const TPaintCoreFloatPoint&) = default;
};

enum class TPaintCoreQuality : uint8_t { Linear, Nearest };
// TPaintCoreMirrorMode lies with the document, which stores it.
enum class TPaintCoreFlipDirection : uint8_t { None, Vertical, Horizontal, VerticalHorizontal };

// Bit n of a feature set stands for the value of ordinal n: keep the order.
enum class TPaintCoreFeature : uint8_t {
  Size,
  MinSize,
  Opacity,
  Grain,
  Resat,
  Bleed,
  Jitter,
  Flow,
  Profile,
  Shape,
  Angle,
  Feature,
  Spacing,
  Impasto,
  Method,
  Category,
  ColorVariation,
  AntiAlias,
  Bristles,
  Dryout,
  Coloring,
  StrokeAttribute,
  Pressure,
  PickupUnderlaying,
  Water,
  Imagestamp,
  Captured,
  SizeExpression,
  OpacityExpression,
  AngleExpression,
  JitterExpression,
  AirbrushExpression,
  ImpastoExpression,
  GrainExpression,
  FeatureExpression,
  ImagestampExpression,
  StrokeAttributeExpression,
  WaterExpression,
  BleedExpression,
  ResatExpression,
  CloneColor,
  Smooth,
  SmoothExpression,
  ImpastoMethod,
  ImpastoDepth,
};

inline constexpr int PaintCoreFeatureCount = 45;

// Forty-five values do not fit the engine's 32-bit enumeration sets.
class TPaintCoreFeatures {
public:
  constexpr TPaintCoreFeatures() = default;
  constexpr TPaintCoreFeatures(std::initializer_list<TPaintCoreFeature> values) {
    for (TPaintCoreFeature value : values) FBits |= Bit(value);
  }
  static constexpr TPaintCoreFeatures FromBits(uint64_t bits) {
    TPaintCoreFeatures set;
    set.FBits = bits & ((uint64_t(1) << PaintCoreFeatureCount) - 1);
    return set;
  }
  constexpr uint64_t Bits() const { return FBits; }
  constexpr bool Contains(TPaintCoreFeature value) const { return (FBits & Bit(value)) != 0; }
  constexpr bool IsEmpty() const { return FBits == 0; }
  constexpr void Include(TPaintCoreFeature value) { FBits |= Bit(value); }
  constexpr void Exclude(TPaintCoreFeature value) { FBits &= ~Bit(value); }
  constexpr TPaintCoreFeatures operator+(TPaintCoreFeatures other) const { return FromBits(FBits | other.FBits); }
  friend constexpr bool operator==(TPaintCoreFeatures, TPaintCoreFeatures) = default;

  static constexpr uint64_t Bit(TPaintCoreFeature value) { return uint64_t(1) << unsigned(value); }

private:
  uint64_t FBits = 0;
};
