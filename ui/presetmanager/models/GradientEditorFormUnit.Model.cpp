/*
 * Keeps one gradient, the active handle and the control values in step. SetGradient cleans its
 * input and selects handle 0; SelectHandle derives values and ranges from the segments, and
 * ApplyEdits writes edits back within those ranges. Handle 2n is the left stop of segment n, 2n +
 * 1 its midpoint, and the last handle the right end of the last segment. AddStop and DeleteStop
 * change only the segments, so a caller selects a handle again afterwards to refresh the controls.
 * The geometry functions use the same handle numbers and keep no state.
 */
#include "ui/presetmanager/models/GradientEditorFormUnit.Model.h"

#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <cmath>

namespace GradientEditorGeometry {

// Position 0 lands on x 6 and position 1 on x 345, the last pixel column of the strip.
int32_t HandleX(float position) {
  return RoundToInt32(double(position) * double(GradientArea.Right - GradientArea.Left - 1)) + GradientArea.Left;
}

// On the symbol line, 33, stops take rows 39 to 50 and midpoints rows 33 to 38, so a stop and a
// midpoint at the same x can both be hit.
TRect StopRect(int32_t x, int32_t y) { return {x - 6, y + 6, x + 6, y + 18}; }

TRect MidpointRect(int32_t x, int32_t y) { return {x - 3, y, x + 3, y + 6}; }

// The push order is the handle numbering that SelectHandle decodes. A stop between two segments is
// pushed once, from the Left of the segment on its right.
std::vector<TRect> HandleRects(const TGradientData& gradient) {
  std::vector<TRect> rects;
  rects.reserve(size_t(2 * gradient.SegmentCount() + 1));
  for (const TGradientDataSegment& segment : gradient.Segments) {
    rects.push_back(StopRect(HandleX(segment.Left), SymbolLine));
    rects.push_back(MidpointRect(HandleX(segment.Middle), SymbolLine));
  }
  if (!gradient.Segments.empty())
    rects.push_back(StopRect(HandleX(gradient.Segments.back().Right), SymbolLine));
  return rects;
}

// Where rectangles overlap, the lower handle number wins.
int32_t HitHandle(const std::vector<TRect>& rects, float x, float y) {
  for (size_t i = 0; i < rects.size(); ++i) {
    const TRect& r = rects[i];
    if (x >= float(r.Left) && x < float(r.Right) && y >= float(r.Top) && y < float(r.Bottom))
      return int32_t(i);
  }
  return -1;
}

// This strip also covers the rows of the handles, so a press on a handle can pass this test too;
// HitHandle tells the two apart.
bool InAddStrip(float x, float y, int32_t bitmapHeight) {
  return x >= float(GradientArea.Left) && x <= float(GradientArea.Right - 1) && y >= float(GradientArea.Bottom + 1) &&
         y <= float(bitmapHeight - 2);
}

bool InGradientArea(float x, float y) {
  const int32_t px = RoundToInt32(x), py = RoundToInt32(y);
  return px >= GradientArea.Left && px < GradientArea.Right && py >= GradientArea.Top && py < GradientArea.Bottom;
}

// Pixels outside the strip count as its ends. For x 91 the distance is 85 of 339, which gives 25.
int32_t DragPosition(float x) {
  const int32_t last = GradientArea.Right - GradientArea.Left - 1;
  const int32_t d = std::clamp(RoundToInt32(double(x) - GradientArea.Left), 0, last);
  return RoundToInt32(100.0 * d / last);
}

}  // namespace GradientEditorGeometry

namespace {

// NaN is tested first because std::clamp would hand it back unchanged.
float SoundUnit(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

TGradientColor SoundColor(const TGradientColor& color) {
  return {SoundUnit(color.R), SoundUnit(color.G), SoundUnit(color.B), SoundUnit(color.A)};
}

// Needs channels within 0 to 1, as SoundColor leaves them, or the byte casts would wrap. Alpha is
// dropped; the controls show it as opacity.
TColorRGB8 OpaqueColor(const TGradientColor& color) {
  return {.B = uint8_t(RoundToInt32(255.0 * color.B)), .G = uint8_t(RoundToInt32(255.0 * color.G)),
          .R = uint8_t(RoundToInt32(255.0 * color.R))};
}

int32_t Percent(float value) { return RoundToInt32(100.0 * value); }
// Used for lower limits, so that rounding never lifts a limit above the real position: 0.256 gives
// 25 here and 26 from Percent.
int32_t PercentTrunc(float value) { return TruncToInt32(100.0 * value); }

// A midpoint placed by a fallback ratio is kept inside its segment.
float KeepInside(float middle, float left, float right) {
  // In a segment this narrow the two clamp bounds would meet or cross, so the centre is taken.
  if (right - left <= 2 * TGradientEditorModel::MidpointMargin)
    return float((double(left) + double(right)) / 2);
  return std::clamp(middle, left + TGradientEditorModel::MidpointMargin, right - TGradientEditorModel::MidpointMargin);
}

}  // namespace

TGradientData SoundGradientForEditor(const TGradientData& gradient) {
  TGradientData sound = gradient;
  for (TGradientDataSegment& s : sound.Segments) {
    float ends[2] = {SoundUnit(s.Left), SoundUnit(s.Right)};
    // The ends are ordered before the midpoint is clamped, since std::clamp needs low and high in
    // order. Only positions swap; the colours stay on their sides.
    if (ends[1] < ends[0])
      std::swap(ends[0], ends[1]);
    s.Left = ends[0];
    s.Right = ends[1];
    s.Middle = std::clamp(SoundUnit(s.Middle), s.Left, s.Right);
    s.LeftColor = SoundColor(s.LeftColor);
    s.RightColor = SoundColor(s.RightColor);
    if (uint8_t(s.Style) > uint8_t(TGradientSegmentStyle::SphereDec))
      s.Style = TGradientSegmentStyle::Linear;
  }
  // A stable sort keeps segments with equal left ends in their given order.
  std::stable_sort(sound.Segments.begin(), sound.Segments.end(),
                   [](const TGradientDataSegment& a, const TGradientDataSegment& b) { return a.Left < b.Left; });
  // An empty Plain gradient stays empty here; SetGradient gives it a segment.
  if (sound.Segments.empty() && sound.BlendMode != TGradientBlendMode::Plain)
    sound.AddSegment(0, 0.5f, 1, TGradientColor::Create(0, 0, 0, 1), TGradientColor::Create(1, 1, 1, 1),
                     TGradientSegmentStyle::Linear);
  return sound;
}

void TGradientEditorModel::SetGradient(const TGradientData& gradient, const TColorRGB8& foreground,
                                       const TColorRGB8& background) {
  FGradient = SoundGradientForEditor(gradient);
  if (FGradient.BlendMode == TGradientBlendMode::Plain) {
    // Type and angle are saved first because Release and the new gradient replace them.
    const TGradientType typ = FGradient.Typ;
    const int32_t angle = FGradient.Angle;
    FGradient.Release();
    FGradient = TGradientData::Create(typ, angle, TGradientBlendMode::Custom);
    FGradient.AddSegment(0, 0.5f, 1, TGradientColor::FromColorRGB8(foreground),
                         TGradientColor::FromColorRGB8(background), TGradientSegmentStyle::Linear);
  }
  SelectHandle(0);
}

// An ignored handle leaves the previous handle and controls untouched. Otherwise the controls are
// rebuilt from defaults, so each branch sets only what differs.
void TGradientEditorModel::SelectHandle(int32_t handle) {
  if (handle < 0 || handle >= HandleCount() || FGradient.Segments.empty())
    return;
  FActiveHandle = handle;
  const int32_t count = FGradient.SegmentCount();
  const int32_t n = handle / 2;
  TGradientEditorControls c;
  // A midpoint may travel between the ends of its segment; colour, opacity and delete stay
  // disabled.
  if (handle % 2 == 1) {
    const TGradientDataSegment& s = FGradient.Segment(n);
    c.PositionEnabled = true;
    c.PositionMin = PercentTrunc(s.Left);
    c.PositionMax = Percent(s.Right);
    c.Position = Percent(s.Middle);
  } else if (n < count) {
    const TGradientDataSegment& s = FGradient.Segment(n);
    c.ColorEnabled = c.OpacityEnabled = true;
    c.ShowsThemeColor = false;
    c.Color = OpaqueColor(s.LeftColor);
    c.Opacity = Percent(s.LeftColor.A);
    if (handle == 0) {
      c.Position = 0;
    } else {
      c.PositionEnabled = c.DeleteEnabled = true;
      // An inner stop may travel between the midpoints on either side of it. The two outer stops
      // stay at 0 and 100 with their position disabled.
      c.PositionMin = PercentTrunc(FGradient.Segment(n - 1).Middle);
      c.PositionMax = Percent(s.Middle);
      c.Position = Percent(s.Left);
    }
  } else {
    const TGradientColor& right = FGradient.Segments.back().RightColor;
    c.ColorEnabled = c.OpacityEnabled = true;
    c.ShowsThemeColor = false;
    c.Color = OpaqueColor(right);
    c.Opacity = Percent(right.A);
    c.Position = 100;
  }
  // ApplyEdits clamps to this range, and std::clamp needs a maximum that is not below the minimum.
  c.PositionMax = std::max(c.PositionMin, c.PositionMax);
  FControls = c;
}

void TGradientEditorModel::ApplyEdits(float position, const TColorRGB8& color, float opacity) {
  const int32_t a = FActiveHandle;
  if (a < 0 || a >= HandleCount() || FGradient.Segments.empty())
    return;
  const int32_t count = FGradient.SegmentCount();
  const int32_t n = a / 2;
  // The position edit holds its value in its range; so does the model.
  const float pos = SoundUnit(std::clamp(std::isnan(position) ? 0.0f : position, float(FControls.PositionMin),
                                         float(FControls.PositionMax)) /
                              100.0f);
  TGradientColor c = TGradientColor::FromColorRGB8(color);
  c.A = SoundUnit(opacity / 100.0f);
  // A midpoint takes only the position; colour and opacity are ignored.
  if (a % 2 == 1) {
    FGradient.Segment(n).Middle = std::max(MidpointMargin, pos);
    FControls.Position = Percent(FGradient.Segment(n).Middle);
    return;
  }
  FControls.Color = color;
  FControls.Opacity = Percent(c.A);
  if (n == count) {
    FGradient.Segments.back().RightColor = c;
    return;
  }
  TGradientDataSegment& s = FGradient.Segment(n);
  s.LeftColor = c;
  if (a == 0)
    return;
  TGradientDataSegment& t = FGradient.Segment(n - 1);
  // The proportions must be taken before the shared end moves. For segments 0 to 0.4 and 0.4 to
  // 0.8 with midpoints 0.1 and 0.6, rt is 4 and rs is 2; moving the stop to 0.5 puts the midpoints
  // at 0.125 and 0.65, and the new range is 13 to 64.
  const float sDivisor = s.Middle - s.Left, tDivisor = t.Middle - t.Left;
  // A midpoint on the left end would mean dividing by zero. The margin stands in, and KeepInside
  // then corrects a result that may lie outside.
  const bool sFallback = sDivisor <= 0, tFallback = tDivisor <= 0;
  const float rs = (s.Right - s.Left) / (sFallback ? MidpointMargin : sDivisor);
  const float rt = (t.Right - t.Left) / (tFallback ? MidpointMargin : tDivisor);
  s.Left = pos;
  t.Right = pos;
  s.Middle = rs > 0 ? pos + (s.Right - pos) / rs : pos;
  t.Middle = rt > 0 ? t.Left + (pos - t.Left) / rt : t.Left;
  if (sFallback || rs <= 0)
    s.Middle = KeepInside(s.Middle, s.Left, s.Right);
  if (tFallback || rt <= 0)
    t.Middle = KeepInside(t.Middle, t.Left, t.Right);
  // An inner stop is stored twice, as the left end of one segment and the right end of the one
  // before; position and colour must change in both.
  t.RightColor = c;
  FControls.Position = Percent(pos);
  FControls.PositionMin = PercentTrunc(t.Middle) + 1;
  FControls.PositionMax = std::max(FControls.PositionMin, Percent(s.Middle) - 1);
}

// Segment k starts at the deleted stop, and the one before it grows over the gap. With ends 0,
// 0.3, 0.7 and 1, deleting handle 2 leaves 0 to 0.7 and 0.7 to 1. The earlier midpoint stays where
// it was, except when the last segment goes: then it moves to the centre.
void TGradientEditorModel::DeleteStop() {
  const int32_t count = FGradient.SegmentCount();
  const int32_t a = FActiveHandle;
  if (count < 2 || a % 2 == 1 || a <= 0 || a >= 2 * count)
    return;
  const int32_t k = a / 2;
  TGradientDataSegment& previous = FGradient.Segment(k - 1);
  const TGradientDataSegment removed = FGradient.Segment(k);
  if (k < count - 1) {
    previous.Right = FGradient.Segment(k + 1).Left;
    previous.RightColor = FGradient.Segment(k + 1).LeftColor;
  } else {
    previous.Right = removed.Right;
    previous.RightColor = removed.RightColor;
    previous.Middle = float((double(previous.Left) + double(previous.Right)) / 2);
  }
  FGradient.Segments.erase(FGradient.Segments.begin() + k);
}

void TGradientEditorModel::AddStop(float x) {
  const float width = float(GradientEditorGeometry::GradientArea.Right - GradientEditorGeometry::GradientArea.Left - 1);
  // Here x counts from the strip's left edge, not the picture's; 339 and beyond give 1.
  const float u = SoundUnit(x / width);
  FGradient.SplitSegment(u, NewStopColor, TGradientSegmentStyle::Linear);
}
