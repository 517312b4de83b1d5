#pragma once
// Freehand painting. With smoothing (a preference, per device) every point is first averaged
// with the recent points of the stroke, weighted by a Gaussian of the travelled distance, and
// the stroke is then painted as cubic Bézier segments between the accepted points. Painting
// therefore runs one point behind the input: a segment is painted when the point after its
// end arrives, since the tangent at its end needs that point.

#include "engine/base/ZTK.Types.h"
#include "tools/Velmira.Tools.Brush.Interpolator.h"

#include <cstdint>
#include <vector>

// A point in floating point: position in pixels, pressure 0..1, direction in degrees, speed.
struct TPointDataF {
  uint32_t Timestamp = 0;
  TFloatPoint Position;
  float Pressure = 0;
  float Direction = 0;
  float Speed = 0;

  static TPointDataF From(const TBrushToolPointData& data);
  // Spacing Default, the values as 16.16 rounded to nearest.
  TBrushToolPointData ToPointData() const;
};

enum class TLineFIntersection : uint8_t { None, Unbounded, Bounded };

struct TLineF {
  TFloatPoint P1;
  TFloatPoint P2;

  float Length() const;
  bool IsNull() const { return P1 == P2; }
  // The line of length 1 from P1 towards P2.
  TLineF UnitVector() const;
  // Moves P2 along the line so that the line has length; nothing for a null line.
  void SetLength(float length);
  // Where the two lines, extended, cross: None when they are parallel; Bounded when the
  // crossing lies on both segments.
  TLineFIntersection Intersect(const TLineF& other, TFloatPoint& point) const;
};

float ManhattanLength(TFloatPoint point);

class TBrushToolInterpolatorFreehand : public TBrushToolInterpolator {
public:
  using TBrushToolInterpolator::TBrushToolInterpolator;

  void StartPoint(TDocumentData* document, const TBrushToolPointData& data, TToolMouseEventSource source) override;
  void PaintToPoint(const TBrushToolPointData& data) override;
  void StopPoint(const TBrushToolPointData& data) override;

  // The BrushSmoothing preference (default on), limited to the mouse by BrushSmoothingFor.
  bool IsSmoothingEnabled(TToolMouseEventSource source) const;
  bool Smoothing() const { return FSmoothing; }
  float EffectiveSmoothingDistance() const { return FEffectiveSmoothingDistance; }

private:
  void SmoothPoint(TPointDataF point);
  void PaintPoint(const TPointDataF& point);
  void PaintBezierSegment(const TPointDataF& p1, const TPointDataF& p2, TFloatPoint t1, TFloatPoint t2);
  void PaintBezierCurve(const TPointDataF& p1, const TPointDataF& p2, TFloatPoint c1, TFloatPoint c2);
  // Pixels per millisecond from older to point.
  static TFloatPoint Tangent(const TPointDataF& older, const TPointDataF& point);

  // Pressure, direction and speed are smoothed with the position; the smoothing distance is
  // in screen pixels; how strongly a falling pressure at the tail shortens the averaging.
  static constexpr bool SmoothAll = true;
  static constexpr bool ScalableDistance = true;
  static constexpr float TailAggressiveness = 0.15f;

  bool FSmoothing = false;
  float FSmoothingDistance = 50.0f;
  float FEffectiveSmoothingDistance = 50.0f;
  std::vector<TPointDataF> FPointHistory;
  std::vector<float> FDistanceHistory;
  TPointDataF FPreviousPointData;
  TPointDataF FOlderPointData;
  bool FHaveTangent = false;
  TFloatPoint FPreviousTangent;
};
