#pragma once
// A gradient as the gradient tool, the fill commands, the gradient presets and the painting
// presets pass it: its shape, its angle, how its colours are chosen and, for custom
// gradients, an ordered list of colour segments. A gradient is a value: copies are deep, so
// a renderer built on one never sees another owner's changes.

#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>
#include <vector>

enum class TGradientType : uint8_t { Linear, Bilinear, Radial, Square, ConicalSym, ConicalAsym, SpiralCW, SpiralCCW };
// Plain ramps from the start to the stop colour, Transparent from the stop colour at opacity 0
// to the stop colour, Custom takes its colours from the segments alone.
enum class TGradientBlendMode : uint8_t { Plain, Transparent, Custom };
enum class TGradientSegmentStyle : uint8_t { Linear, Curved, Sine, SphereInc, SphereDec };

// Channels as floats, 0 to 1, not clamped; alpha not premultiplied.
struct TGradientColor {
  float R = 0, G = 0, B = 0, A = 0;

  static TGradientColor Create(float r, float g, float b, float a) { return {r, g, b, a}; }
  // Transparent black.
  static TGradientColor Empty() { return {}; }
  // 8-bit channels go through the engine's 8-to-16-bit table, so 255 gives exactly 1.
  static TGradientColor FromColorRGB8(const TColorRGB8& color);
  static TGradientColor FromColorRGBA8(const TColorRGBA8& color);
  // 0xAARRGGBB.
  static TGradientColor FromAlphaColor(uint32_t color);
  // 32768 gives 1.
  static TGradientColor FromColorRGBA16(const TColorRGBA16& color);

  friend bool operator==(const TGradientColor&, const TGradientColor&) = default;
};

struct TGradientDataSegment {
  float Left = 0;
  // Where the blend is half way; Left <= Middle <= Right.
  float Middle = 0;
  float Right = 0;
  TGradientColor LeftColor;
  TGradientColor RightColor;
  TGradientSegmentStyle Style = TGradientSegmentStyle::Linear;

  friend bool operator==(const TGradientDataSegment&, const TGradientDataSegment&) = default;
};

struct TGradientData {
  TGradientType Typ = TGradientType::Linear;
  // Degrees; angles grow clockwise on screen.
  int32_t Angle = 0;
  TGradientBlendMode BlendMode = TGradientBlendMode::Plain;
  // In order of position; Plain and Transparent gradients may have none.
  std::vector<TGradientDataSegment> Segments;

  static TGradientData Create(TGradientType typ, int32_t angle, TGradientBlendMode blendMode);
  // Linear, angle 0, Plain, no segments.
  static TGradientData CreateDefault();
  static TGradientData CreateCopy(const TGradientData& source) { return source; }

  // Fields and segments become copies of the source's.
  void Assign(const TGradientData& source) { *this = source; }
  // Each appends and answers the new segment's index.
  int32_t AddSegment(float left, float middle, float right, const TGradientColor& leftColor,
                     const TGradientColor& rightColor, TGradientSegmentStyle style);
  int32_t AddSegment(const TGradientDataSegment& segment);
  // 0 <= index <= count; raises EArgumentOutOfRange otherwise.
  void InsertSegmentCopy(int32_t index, const TGradientDataSegment& segment);
  // Raises EArgumentOutOfRange outside the list.
  const TGradientDataSegment& Segment(int32_t index) const;
  TGradientDataSegment& Segment(int32_t index);
  int32_t SegmentCount() const { return int32_t(Segments.size()); }
  // The first segment holding position (clamped into 0..1, NaN as 0), both ends inclusive, so
  // a shared boundary belongs to the earlier segment; -1 in a gap or without segments.
  int32_t FindSegment(float position) const;
  // Splits the segment holding position at its middle: the left half ends in color, the
  // right half starts with it and blends by style. Nothing happens in a gap.
  void SplitSegment(float position, const TGradientColor& color, TGradientSegmentStyle style);
  void ClearSegments() { Segments.clear(); }
  // Empties the list; the gradient stays usable.
  void Release() { Segments.clear(); }

  friend bool operator==(const TGradientData&, const TGradientData&) = default;
};
