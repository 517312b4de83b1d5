/*
 * Turns freehand input into dabs, either directly or through averaging and curve fitting. With
 * smoothing on, an incoming point is averaged with the recent stroke and then held back until its
 * successor supplies the tangent at its end. FOlderPointData, FPreviousPointData and
 * FPreviousTangent carry that pending segment from call to call, so points must arrive in stroke
 * order between StartPoint and StopPoint. PaintBezierSegment picks the control points,
 * PaintBezierCurve samples the curve, and StopPoint paints the segment still pending. With
 * smoothing off, or for input with Ignore spacing, points go to the engine as they come.
 */
#include "tools/Velmira.Tools.Brush.Interpolator.Freehand.h"

#include "tools/Velmira.Tools.Painting.Viewer.h"

#include <algorithm>
#include <cmath>

namespace {

TFloatPoint operator+(TFloatPoint a, TFloatPoint b) { return {a.X + b.X, a.Y + b.Y}; }
TFloatPoint operator-(TFloatPoint a, TFloatPoint b) { return {a.X - b.X, a.Y - b.Y}; }
TFloatPoint operator*(TFloatPoint a, float f) { return {a.X * f, a.Y * f}; }
TFloatPoint operator/(TFloatPoint a, float f) { return {a.X / f, a.Y / f}; }

bool IsZero(TFloatPoint p) { return p.X == 0 && p.Y == 0; }
float LengthOf(TFloatPoint p) { return std::sqrt(p.X * p.X + p.Y * p.Y); }
float Distance(TFloatPoint a, TFloatPoint b) { return LengthOf(a - b); }

}  // namespace

TPointDataF TPointDataF::From(const TBrushToolPointData& data) {
  const TPaintCorePaintInput& input = data.Input;
  // 65536 stands for 1.0, so 98304 becomes 1.5. A float holds 24 significant bits, so a position
  // near 4000 pixels keeps 12 of the 16 fraction bits.
  return {data.Timestamp,
          {float(input.XPosition) / 65536.0f, float(input.YPosition) / 65536.0f},
          float(input.Pressure) / 65536.0f,
          float(input.Direction) / 65536.0f,
          float(input.Speed) / 65536.0f};
}

TBrushToolPointData TPointDataF::ToPointData() const {
  return {Timestamp, TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, FloatToFixed(Position.X),
                                                  FloatToFixed(Position.Y), FloatToFixed(Pressure),
                                                  FloatToFixed(Direction), FloatToFixed(Speed))};
}

float TLineF::Length() const { return Distance(P2, P1); }

// P1 and P2 must differ, since a zero length would divide by zero; SetLength checks this before it
// calls.
TLineF TLineF::UnitVector() const {
  const float length = Length();
  return {P1, P1 + (P2 - P1) / length};
}

void TLineF::SetLength(float length) {
  if (IsNull()) return;
  const TLineF unit = UnitVector();
  P2 = P1 + (unit.P2 - unit.P1) * length;
}

// Solves for na and nb, the crossing's fractions along this line and along other. For (0,0)-(4,0)
// and (2,-1)-(2,1), d is 8 and both fractions are 0.5, so point becomes (2,0) and the result is
// Bounded. Unbounded also writes point, while None leaves it untouched.
TLineFIntersection TLineF::Intersect(const TLineF& other, TFloatPoint& point) const {
  const TFloatPoint a = P2 - P1;
  const TFloatPoint b = other.P1 - other.P2;
  const TFloatPoint c = P1 - other.P1;
  const float d = a.Y * b.X - a.X * b.Y;
  if (d == 0 || std::isnan(d)) return TLineFIntersection::None;
  const float r = 1 / d;
  const float na = (b.Y * c.X - b.X * c.Y) * r;
  point = P1 + a * na;
  if (na < 0 || na > 1) return TLineFIntersection::Unbounded;
  const float nb = (a.X * c.Y - a.Y * c.X) * r;
  if (nb < 0 || nb > 1) return TLineFIntersection::Unbounded;
  return TLineFIntersection::Bounded;
}

float ManhattanLength(TFloatPoint point) { return std::abs(point.X) + std::abs(point.Y); }

bool TBrushToolInterpolatorFreehand::IsSmoothingEnabled(TToolMouseEventSource source) const {
  const TVariantValue enabled = FPreferences->GetValue(TPreferencesEntry::BrushSmoothing);
  // Only a stored false switches smoothing off; a value that is not a boolean counts as on.
  if (enabled.IsBoolean() && !enabled.AsBoolean()) return false;
  const TVariantValue smoothFor = FPreferences->GetValue(TPreferencesEntry::BrushSmoothingFor);
  const bool mouseOnly = smoothFor.IsText() && smoothFor.AsText() == QLatin1String("MouseOnly");
  return !mouseOnly || source == TToolMouseEventSource::Mouse;
}

void TBrushToolInterpolatorFreehand::StartPoint(TDocumentData* document, const TBrushToolPointData& data,
                                                TToolMouseEventSource source) {
  TBrushToolInterpolator::StartPoint(document, data, source);
  FSmoothing = IsSmoothingEnabled(source);
  FSmoothingDistance = FBrushVariant.GetSmoothing();
  FEffectiveSmoothingDistance = FSmoothingDistance;
  // The distance is set in screen pixels but points are in document pixels: 50 at a viewer scale
  // of 2 becomes 25. Without a document or a viewer it is used unscaled.
  if (ScalableDistance && document != nullptr) {
    if (const std::shared_ptr<IPaintingToolViewer> viewer = TPaintingToolViewers::Find(*document)) {
      FEffectiveSmoothingDistance = FSmoothingDistance * (1.0f / viewer->Scale());
    }
  }
  const TPointDataF start = TPointDataF::From(data);
  FPreviousPointData = start;
  // FOlderPointData needs no reset, because it is read only while FHaveTangent is set, and the
  // call that sets the flag also assigns the point.
  FHaveTangent = false;
  FPreviousTangent = {};
  // The start point weighs three times from the first move on.
  FPointHistory.assign(3, start);
  FDistanceHistory.assign(3, 0.0f);
  StartPainting(GetPaintSettings(document), data.Input);
}

void TBrushToolInterpolatorFreehand::PaintToPoint(const TBrushToolPointData& data) {
  if (data.Input.Spacing == TPaintCorePaintSpacing::Ignore) {
    PaintTo(data.Input);
    return;
  }
  SmoothPoint(TPointDataF::From(data));
}

void TBrushToolInterpolatorFreehand::PaintPoint(const TPointDataF& point) { PaintTo(point.ToPointData().Input); }

// The unsigned difference stays right when the timestamp wraps around, and two points with the
// same timestamp count as 1 ms apart. A move of 30 pixels in 10 ms gives 3.
TFloatPoint TBrushToolInterpolatorFreehand::Tangent(const TPointDataF& older, const TPointDataF& point) {
  const uint32_t dt = point.Timestamp - older.Timestamp;
  return (point.Position - older.Position) / float(std::max<uint32_t>(1, dt));
}

void TBrushToolInterpolatorFreehand::SmoothPoint(TPointDataF point) {
  // A point that does not move is dropped, even if its pressure changed; the negated comparison
  // also drops a NaN distance.
  if (!(Distance(FPreviousPointData.Position, point.Position) > 0)) return;

  if (FSmoothing && FSmoothingDistance > 0) {
    // The last history entry is already smoothed, so the distance runs from the smoothed position
    // to the raw new point. Both histories grow together and must keep the same length, as the
    // loop reads them with one index.
    const TFloatPoint prev = FPointHistory.empty() ? FPreviousPointData.Position : FPointHistory.back().Position;
    FDistanceHistory.push_back(Distance(prev, point.Position));
    FPointHistory.push_back(point);
    if (FPointHistory.size() > 3) {
      // A third of the distance as sigma makes the averaging reach back about one smoothing
      // distance, because a Gaussian falls to a hundredth of its peak near 3 sigma, which is where
      // the loop stops.
      const float sigma = FEffectiveSmoothingDistance / 3;
      const float weight = 1 / (std::sqrt(6.2831855f) * sigma);
      const float sigma2 = sigma * sigma;
      float x = 0, y = 0, pressure = 0, direction = 0, speed = 0, scale = 0, distance = 0;
      float firstRate = 0;
      const std::size_t newest = FPointHistory.size() - 1;
      for (std::size_t i = newest + 1; i-- > 0;) {
        const TPointDataF& entry = FPointHistory[i];
        float d = FDistanceHistory[i];
        if (i != newest) {
          const float fall = entry.Pressure - FPointHistory[i + 1].Pressure;
          // Falling pressure adds artificial distance, so older, heavier points weigh less. With
          // sigma 10, a fall from 0.5 to 0.4 adds 0.1 * 6 * 0.5 * 3 * 10 = 9 pixels.
          if (fall > 0) d += fall * (TailAggressiveness * 40) * (1 - entry.Pressure) * 3 * sigma;
        }
        float rate = 0;
        // With sigma2 at 0 each rate stays 0, so scale stays 0 too and the sums are not divided.
        if (sigma2 != 0) {
          distance += d;
          rate = weight * std::exp(-distance * distance / (2 * sigma2));
        }
        if (i == newest) {
          firstRate = rate;
        } else if (firstRate / rate > 100) {
          break;
        }
        scale += rate;
        x += rate * entry.Position.X;
        y += rate * entry.Position.Y;
        if (SmoothAll) {
          pressure += rate * entry.Pressure;
          direction += rate * entry.Direction;
          speed += rate * entry.Speed;
        }
      }
      if (scale != 0) {
        x /= scale, y /= scale, pressure /= scale, direction /= scale, speed /= scale;
      }
      if ((x != 0 && y != 0) || (x == point.Position.X && y == point.Position.Y)) {
        point.Position = {x, y};
        if (SmoothAll) {
          point.Pressure = pressure, point.Direction = direction, point.Speed = speed;
        }
        // Later points average over the smoothed value, not the raw one.
        FPointHistory.back() = point;
      }
    }
  }

  if (!FSmoothing) {
    PaintPoint(point);
  } else {
    // The first move only supplies the starting tangent; nothing is painted until a second move or
    // the stop.
    if (!FHaveTangent) {
      FHaveTangent = true;
      FPreviousTangent = Tangent(FPreviousPointData, point);
    } else {
      // The tangent at FPreviousPointData spans its two neighbours, from the older point to the
      // new one. It is zero when the pointer came back to the older position; no curve can be
      // fitted then, so the new point is painted directly.
      const TFloatPoint tangent = Tangent(FOlderPointData, point);
      if (IsZero(tangent) || IsZero(FPreviousTangent)) {
        PaintPoint(point);
      } else {
        PaintBezierSegment(FOlderPointData, FPreviousPointData, FPreviousTangent, tangent);
      }
      FPreviousTangent = tangent;
    }
    // Must run before FPreviousPointData takes the new point, otherwise the older point would be
    // lost and the next segment would start at its own end.
    FOlderPointData = FPreviousPointData;
  }
  FPreviousPointData = point;
}

void TBrushToolInterpolatorFreehand::PaintBezierSegment(const TPointDataF& p1, const TPointDataF& p2, TFloatPoint t1,
                                                        TFloatPoint t2) {
  if (IsZero(t1) || IsZero(t2)) return;
  const TFloatPoint d1 = p1.Position + t1;
  const TFloatPoint d2 = p2.Position - t2;
  TLineF l1{p1.Position, d1};
  TLineF l2{p2.Position, d2};
  const TLineF l3{d1, d2};
  const TLineF l4{p1.Position, p2.Position};
  TFloatPoint target1, target2;
  TFloatPoint crossing;
  // A crossing on both segments means the tangent ends lie on opposite sides of the chord, so the
  // curve bends like an S and one shared target cannot serve both ends. Each end then gets its own
  // target, half a chord away along its tangent.
  if (l3.Intersect(l4, crossing) == TLineFIntersection::Bounded) {
    const float length = l4.Length() / 2;
    l1.SetLength(length);
    l2.SetLength(length);
    target1 = l1.P2;
    target2 = l2.P2;
  } else {
    // Parallel tangents have no crossing and nearly parallel ones meet extremely far out; the
    // middle of the chord replaces both and keeps the curve near its ends.
    if (l1.Intersect(l2, crossing) == TLineFIntersection::None || ManhattanLength(crossing) > 1000000) {
      crossing = (p1.Position + p2.Position) * 0.5f;
    }
    target1 = target2 = crossing;
  }

  float coeff = 0.8f;
  float speed1 = LengthOf(t1);
  float speed2 = LengthOf(t2);
  // Very small components can square to zero although IsZero let the tangent through; equal
  // substitutes avoid dividing by zero.
  if (speed1 == 0 || speed2 == 0) speed1 = speed2 = 0.000001f;
  // The slower end gets the shorter handle. Speeds 3 and 1 give a similarity of 0.5, so c1 lies
  // 80% of the way to its target and c2 40%. Equal speeds give 1, which lowers coeff to 0.64 for
  // both.
  const float similarity = std::max(0.5f, std::min(speed1 / speed2, speed2 / speed1));
  coeff *= 1 - std::max(0.0f, similarity - 0.8f);
  TFloatPoint c1, c2;
  if (speed1 > speed2) {
    c1 = p1.Position * (1 - coeff) + target1 * coeff;
    coeff *= similarity;
    c2 = p2.Position * (1 - coeff) + target2 * coeff;
  } else {
    c2 = p2.Position * (1 - coeff) + target2 * coeff;
    coeff *= similarity;
    c1 = p1.Position * (1 - coeff) + target1 * coeff;
  }
  PaintBezierCurve(p1, p2, c1, c2);
}

void TBrushToolInterpolatorFreehand::PaintBezierCurve(const TPointDataF& p1, const TPointDataF& p2, TFloatPoint c1,
                                                      TFloatPoint c2) {
  // Only the position is interpolated; the sampled dabs keep the pressure, direction and speed of
  // p1.
  TPointDataF running = p1;
  for (float t = 0; t <= 1; t += 0.05f) {
    const double s = std::clamp(double(t), 0.0, 1.0);
    const double u = 1 - s;
    const auto at = [&](float a, float b, float c, float d) {
      return float(a * u * u * u + 3 * double(b) * u * u * s + 3 * double(c) * u * s * s + d * s * s * s);
    };
    const TFloatPoint position{at(p1.Position.X, c1.X, c2.X, p2.Position.X),
                               at(p1.Position.Y, c1.Y, c2.Y, p2.Position.Y)};
    // At t = 0 the curve is still at p1, where the stroke already is, so no second dab is painted
    // there.
    if (!(position == running.Position)) {
      running.Position = position;
      PaintPoint(running);
    }
  }
  // Adding 0.05f repeatedly can overshoot 1 and skip the last sample, so the end point is painted
  // here if the curve did not reach it.
  if (!(running.Position == p2.Position)) PaintPoint(p2);
}

void TBrushToolInterpolatorFreehand::StopPoint(const TBrushToolPointData& data) {
  // The pending segment is painted inside the body, while the engine's stroke is still open. The
  // unsmoothed stop point replaces the held back point as its end, so the line finishes where the
  // pointer did. A stroke without a move has no pending segment.
  FinishStroke(data.Input, [this, &data] {
    if (!FSmoothing || !FHaveTangent) return;
    FHaveTangent = false;
    FPreviousPointData = TPointDataF::From(data);
    const TFloatPoint tangent = Tangent(FOlderPointData, FPreviousPointData);
    PaintBezierSegment(FOlderPointData, FPreviousPointData, FPreviousTangent, tangent);
  });
}
