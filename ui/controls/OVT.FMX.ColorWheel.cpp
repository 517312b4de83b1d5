/*
 * Draws a hue ring around a saturation and value triangle and turns mouse points on either into
 * colour components. BuildColorBitmap, a press and hovering refresh FGeometry, which
 * DrawIndicators and ApplyPoint then rely on. DoMouseDown picks the target, moves while pressed
 * keep it, and DoMouseUp clears it after the last point. The free functions work without the
 * widget; triangle corners are relative to the wheel's centre with y growing downwards.
 */
#include "ui/controls/OVT.FMX.ColorWheel.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.ColorHueBar.h"
#include "ui/controls/OVT.FMX.ColorSpaces.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double HueIndicatorInset = 9;

double Dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

float Clamped(double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); }

// Angles run clockwise from the top with y downwards: 0 is (0, -radius), 90 is (radius, 0).
// Truncation goes toward zero.
QPointF AtAngle(double degrees, double radius, bool truncate) {
  const double radians = degrees * std::numbers::pi / 180;
  QPointF point(std::sin(radians) * radius, -std::cos(radians) * radius);
  return truncate ? QPointF(TruncToInt32(point.x()), TruncToInt32(point.y())) : point;
}

// Barycentric weights of point for P, W, K.
struct TWeights {
  double P, W, K;
};

TWeights Weights(QPointF point, const TOVTColorWheelTriangle& t) {
  const double area = (t.W.x() - t.K.x()) * (t.P.y() - t.K.y()) - (t.P.x() - t.K.x()) * (t.W.y() - t.K.y());
  // A collapsed triangle has no area to divide by; the whole weight goes to K. Otherwise the
  // weights add up to 1, and a negative one means the point lies outside.
  if (area == 0) {
    return {0, 0, 1};
  }
  const double p = ((t.W.x() - t.K.x()) * (point.y() - t.K.y()) - (point.x() - t.K.x()) * (t.W.y() - t.K.y())) / area;
  const double w = ((point.x() - t.K.x()) * (t.P.y() - t.K.y()) - (t.P.x() - t.K.x()) * (point.y() - t.K.y())) / area;
  return {p, w, 1 - p - w};
}

double Projection(QPointF from, QPointF to, QPointF point) {
  const QPointF edge = to - from;
  const double length = Dot(edge, edge);
  return length > 0 ? Dot(point - from, edge) / length : 0.0;
}

} // namespace

TOVTColorWheelGeometry ColorWheelGeometry(double width, double height) {
  const double side = std::min(width, height) - 2;
  TOVTColorWheelGeometry geometry;
  // For 200 by 100 the side is 98, the radius 49 and the offset (51, 1).
  geometry.Radius = std::max(TruncToInt32(side), 0) / 2;
  geometry.Offset = QPointF((width - side) / 2, (height - side) / 2);
  return geometry;
}

TOVTColorWheelTriangle ColorWheelTriangle(double radius, bool truncate) {
  // Corners at the right, the upper left and the lower left.
  return {AtAngle(90, radius, truncate), AtAngle(330, radius, truncate), AtAngle(210, radius, truncate)};
}

float ColorWheelAngleToHue(int dx, int up) {
  // Adding 360 makes the angle positive and the remainder brings it back: dx = -10, up = 0 is -90
  // degrees, then 270, a hue of 0.75.
  const int degrees = TruncToInt32(std::atan2(dx, up) * 180 / std::numbers::pi + 360) % 360;
  return degrees / 360.0f;
}

TOVTColorWheelSV ColorWheelTrianglePointToSV(QPointF x, const TOVTColorWheelTriangle& t) {
  // Truncation aside, each corner's vector from the centre is perpendicular to the opposite edge,
  // so a negative product means the point lies beyond that edge. It is then projected onto the
  // edge: saturation 1 beyond K to P, 0 beyond K to W, value 1 beyond W to P.
  if (Dot(x - t.K, t.W) < 0) {
    return {1, Clamped(Projection(t.K, t.P, x))};
  }
  if (Dot(x - t.K, t.P) < 0) {
    return {0, Clamped(Projection(t.K, t.W, x))};
  }
  if (Dot(x - t.P, t.K) < 0) {
    return {Clamped(Projection(t.W, t.P, x)), 1};
  }
  const TWeights weights = Weights(x, t);
  // Inside, value is what K does not hold and saturation is P's share of it: at the centre of an
  // exact triangle, weights of 1/3 give v = 2/3 and s = 1/2.
  const double v = 1 - weights.K;
  if (v <= 0) {
    return {0, 0};
  }
  return {Clamped(weights.P / std::min(v, 1.0)), static_cast<float>(std::min(v, 1.0))};
}

TOVTColorWheelTarget ColorWheelHitTest(QPointF at, const TOVTColorWheelGeometry& geometry) {
  const int r = geometry.Radius;
  const double distance = std::hypot(at.x() - (r + geometry.Offset.x()), at.y() - (r + geometry.Offset.y()));
  if (!(distance < r)) {
    return TOVTColorWheelTarget::None;
  }
  // Everything inside the ring counts as the triangle, since ColorWheelTrianglePointToSV brings
  // points outside it onto an edge.
  return distance < r - ColorWheelRingWidth ? TOVTColorWheelTarget::Triangle : TOVTColorWheelTarget::Wheel;
}

QImage ColorWheelGradient(QSize size, const TOVTColorWheelGeometry& geometry, float hue) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const int r = geometry.Radius, inner = r - ColorWheelRingWidth;
  // Squared radii spare a root per pixel; the inner bound reaches about one pixel further in,
  // leaving colour under the ring's antialiased edge.
  const int64_t innerSquared = int64_t{inner} * inner - 2 * int64_t{inner}, outerSquared = int64_t{r} * r;
  const TOVTColorWheelTriangle triangle = ColorWheelTriangle(inner, true);
  const double cx = geometry.Offset.x() + r, cy = geometry.Offset.y() + r;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int dy = TruncToInt32(cy - y);
    for (int x = 0; x < image.width(); ++x) {
      const int dx = TruncToInt32(x - cx);
      const int64_t squared = int64_t{dx} * dx + int64_t{dy} * dy;
      if (squared >= innerSquared && squared <= outerSquared) {
        double angle = std::atan2(dx, dy) * 180 / std::numbers::pi;
        line[x] = HSVToColor(static_cast<float>(angle < 0 ? angle + 360 : angle), 1, 1);
        continue;
      }
      // dy grows upwards but the corners' y downwards, hence the sign. Pixels with a negative
      // weight stay transparent.
      const TWeights weights = Weights(QPointF(dx, -dy), triangle);
      if (weights.P < 0 || weights.W < 0 || weights.K < 0) {
        continue;
      }
      const double v = 1 - weights.K;
      if (v > 0 && v <= 1) {
        const double s = weights.P / v;
        if (s >= 0 && s <= 1) {
          line[x] = HSVToColorNormalized(hue, static_cast<float>(s), static_cast<float>(v));
        }
      }
    }
  }
  return image;
}

TOVTColorWheel::TOVTColorWheel(QWidget* parent) : TOVTColorQuad(parent) {}

QRgb TOVTColorWheel::ColorFromComponents(float h, float s, float v) const { return HSVToColorNormalized(h, s, v); }

void TOVTColorWheel::SetColor(QRgb color) {
  const TOVTHSV hsv = ColorToHSV(color);
  if (hsv.H != Hue() || hsv.S != Sat() || hsv.V != Lum()) {
    SetComponents(hsv.H, hsv.V, hsv.S);
  }
}

void TOVTColorWheel::SetFrameColor(QRgb value) {
  if (value != FFrameColor) {
    FFrameColor = value;
    // The frame is drawn into the built image, so a repaint alone would keep the old colour.
    DropImage();
    update();
  }
}

QImage TOVTColorWheel::BuildColorBitmap() {
  FGeometry = ColorWheelGeometry(width(), height());
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const int r = FGeometry.Radius;
  if (r <= 0) {
    return image;
  }
  const QImage gradient = ColorWheelGradient(size(), FGeometry, Hue());
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF square(FGeometry.Offset, QSizeF(2 * r, 2 * r));
  const double half = ColorWheelRingWidth / 2.0;
  // The gradient serves as a texture brush anchored at the image's origin, so its pixels land
  // where they were computed; the stroke and the fill only cut out smooth shapes.
  painter.setPen(QPen(QBrush(gradient), ColorWheelRingWidth));
  painter.setBrush(Qt::NoBrush);
  // The pen straddles its path, so moving in by half the ring width keeps the ring within the
  // square.
  painter.drawEllipse(square.adjusted(half, half, -half, -half));
  const TOVTColorWheelTriangle outline = ColorWheelTriangle(r - ColorWheelOutlineInset, false);
  const QPointF centre = square.center();
  QPainterPath path;
  path.moveTo(centre + outline.P);
  path.lineTo(centre + outline.W);
  path.lineTo(centre + outline.K);
  path.closeSubpath();
  painter.fillPath(path, QBrush(gradient));
  painter.setPen(QPen(QColor::fromRgba(FFrameColor), 1));
  painter.drawEllipse(square);
  painter.drawEllipse(square.adjusted(ColorWheelRingWidth, ColorWheelRingWidth, -ColorWheelRingWidth,
                                      -ColorWheelRingWidth));
  painter.drawPath(path);
  return image;
}

void TOVTColorWheel::DrawIndicators(QPainter& painter) {
  const int r = FGeometry.Radius;
  if (r <= 0) {
    return;
  }
  const double turn = 2 * std::numbers::pi * Hue();
  // With radius 49 and hue 0.25 the marker sits at (49 + 40, 49), to the right of the centre.
  const QPointF hueAt(r + TruncToInt32(std::sin(turn) * (r - HueIndicatorInset)),
                      r + TruncToInt32(-std::cos(turn) * (r - HueIndicatorInset)));
  PaintColorMarker(painter, hueAt + FGeometry.Offset, HSVToColorNormalized(Hue(), 1, 1));
  // The indicator walks the outline triangle mirrored about its middle line, which puts white
  // at the upper left and black at the lower left.
  const TOVTColorWheelTriangle t = ColorWheelTriangle(r - ColorWheelOutlineInset, false);
  const QPointF c(r, r);
  const QPointF p = c + t.P, w = c + t.W, k = c + t.K;
  const double s = Sat(), v = Lum();
  // Before mirroring, v = 0 is w, v = 1 with s = 0 is k, and both at 1 is p.
  const QPointF svAt(TruncToInt32(w.x() + (k.x() - w.x()) * v + (p.x() - k.x()) * s * v),
                     2 * p.y() - TruncToInt32(w.y() + (k.y() - w.y()) * v + (p.y() - k.y()) * s * v));
  PaintColorMarker(painter, svAt + FGeometry.Offset, HSVToColorNormalized(Hue(), Sat(), Lum()));
}

void TOVTColorWheel::ApplyPoint(QPointF at) {
  const int r = FGeometry.Radius;
  const int dx = TruncToInt32(at.x() - FGeometry.Offset.x() - r);
  const int up = TruncToInt32(r - (at.y() - FGeometry.Offset.y()));
  const int down = TruncToInt32(at.y() - FGeometry.Offset.y() - r);
  float hue = Hue(), s = Sat(), v = Lum();
  if (FMouseDragTarget == TOVTColorWheelTarget::Wheel) {
    hue = ColorWheelAngleToHue(dx, up);
  } else {
    // ColorWheelGradient colours this same truncated triangle, so a picked point follows the
    // colour shown there.
    const TOVTColorWheelSV sv =
        ColorWheelTrianglePointToSV(QPointF(dx, down), ColorWheelTriangle(r - ColorWheelRingWidth, true));
    s = sv.S;
    v = sv.V;
  }
  if (IsPressed()) {
    SetComponents(hue, v, s);
  } else {
    PreviewComponents(hue, v, s);
  }
}

void TOVTColorWheel::DoMouseDown(QPointF at) {
  // The geometry exists from the first image on; a press before any painting measures now.
  FGeometry = ColorWheelGeometry(width(), height());
  FMouseDragTarget = ColorWheelHitTest(at, FGeometry);
  if (IsPressed() && FMouseDragTarget != TOVTColorWheelTarget::None) {
    ApplyPoint(at);
  }
}

void TOVTColorWheel::DoMouseMove(QPointF at) {
  // While pressed the target stays fixed, so a drag that leaves the ring still turns the hue.
  if (!IsPressed()) {
    FGeometry = ColorWheelGeometry(width(), height());
    FMouseDragTarget = ColorWheelHitTest(at, FGeometry);
  }
  if (FMouseDragTarget != TOVTColorWheelTarget::None) {
    ApplyPoint(at);
  } else {
    ClearPreview();
  }
}

void TOVTColorWheel::DoMouseUp(QPointF at) {
  if (FMouseDragTarget != TOVTColorWheelTarget::None) {
    // Applied before the target is cleared, because ApplyPoint chooses ring or triangle by it.
    ApplyPoint(at);
  }
  FMouseDragTarget = TOVTColorWheelTarget::None;
}
