#include "document/gradient/Core.Gradient.h"

#include "core/Core.TypesRegistry.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <cmath>

namespace {

constexpr float Inv32768 = 0.000030517578125f;

float Wide(uint8_t channel) { return float(Channel8To16[channel]) * Inv32768; }

void CheckIndex(int32_t index, int32_t count) {
  if (index < 0 || index >= count)
    throw EArgumentOutOfRange(
        QStringLiteral("Gradient segment index %1 out of range (0..%2)").arg(index).arg(count - 1));
}

}  // namespace

TGradientColor TGradientColor::FromColorRGB8(const TColorRGB8& color) {
  return {Wide(color.R), Wide(color.G), Wide(color.B), 1.0f};
}

TGradientColor TGradientColor::FromColorRGBA8(const TColorRGBA8& color) {
  return {Wide(color.R), Wide(color.G), Wide(color.B), Wide(color.A)};
}

TGradientColor TGradientColor::FromAlphaColor(uint32_t color) {
  return FromColorRGBA8({uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16), uint8_t(color >> 24)});
}

TGradientColor TGradientColor::FromColorRGBA16(const TColorRGBA16& color) {
  return {float(color.R) * Inv32768, float(color.G) * Inv32768, float(color.B) * Inv32768, float(color.A) * Inv32768};
}

TGradientData TGradientData::Create(TGradientType typ, int32_t angle, TGradientBlendMode blendMode) {
  TGradientData result;
  result.Typ = typ;
  result.Angle = angle;
  result.BlendMode = blendMode;
  return result;
}

TGradientData TGradientData::CreateDefault() { return Create(TGradientType::Linear, 0, TGradientBlendMode::Plain); }

int32_t TGradientData::AddSegment(float left, float middle, float right, const TGradientColor& leftColor,
                                  const TGradientColor& rightColor, TGradientSegmentStyle style) {
  return AddSegment(TGradientDataSegment{left, middle, right, leftColor, rightColor, style});
}

int32_t TGradientData::AddSegment(const TGradientDataSegment& segment) {
  Segments.push_back(segment);
  return SegmentCount() - 1;
}

void TGradientData::InsertSegmentCopy(int32_t index, const TGradientDataSegment& segment) {
  CheckIndex(index, SegmentCount() + 1);
  Segments.insert(Segments.begin() + index, segment);
}

const TGradientDataSegment& TGradientData::Segment(int32_t index) const {
  CheckIndex(index, SegmentCount());
  return Segments[size_t(index)];
}

TGradientDataSegment& TGradientData::Segment(int32_t index) {
  CheckIndex(index, SegmentCount());
  return Segments[size_t(index)];
}

int32_t TGradientData::FindSegment(float position) const {
  if (std::isnan(position) || position < 0) position = 0;
  if (position > 1) position = 1;
  for (int32_t i = 0; i < SegmentCount(); ++i) {
    const TGradientDataSegment& s = Segments[size_t(i)];
    if (s.Left <= position && position <= s.Right) return i;
  }
  return -1;
}

void TGradientData::SplitSegment(float position, const TGradientColor& color, TGradientSegmentStyle style) {
  const int32_t i = FindSegment(position);
  if (i < 0) return;
  TGradientDataSegment& s = Segments[size_t(i)];
  TGradientDataSegment right;
  right.Left = s.Middle;
  right.Right = s.Right;
  right.Middle = float((double(right.Left) + double(right.Right)) / 2);
  right.LeftColor = color;
  right.RightColor = s.RightColor;
  right.Style = style;
  s.Right = right.Left;
  s.Middle = float((double(s.Left) + double(s.Right)) / 2);
  s.RightColor = color;
  Segments.insert(Segments.begin() + i + 1, right);
}
