/*
 * Shows a shaded sphere with a ring at the light's position and lets the pointer drag that ring.
 * On each axis -1 is the left or top edge and 1 the right or bottom one. Mouse input passes the
 * circle test, is mapped to this range and goes to SetValue, which stores, repaints and notifies.
 * The sphere is kept as an image that a resize drops and the next paint draws again.
 */
#include "ui/controls/OVT.FMX.LightSourceEdit.h"

#include "engine/base/ZTK.Rounding.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Far below one pixel of dragging, which at a width of 76 is about 0.026.
constexpr double SameEpsilon = 1e-5;
constexpr double MarkerHalf = 5;

} // namespace

// For a length of 76, -1 gives 0, 0 gives 38 and 1 gives 76.
int LightValueToPixel(double value, double length) { return RoundToInt32(length * (value + 1) / 2); }

// Pixel 57 of 76 gives 0.5. The length must not be 0; the mouse handlers test LightInsideCircle
// first, which is false for an empty widget.
double LightPixelToValue(double pixel, double length) { return pixel * (1 / length) * 2 - 1; }

bool LightInsideCircle(double x, double y, double width, double height) {
  const double a = width / 2, b = height / 2;
  // At 76 by 76 the limit is 38 × 38 = 1444, and a point exactly on the rim is outside.
  return (x - a) * (x - a) + (y - b) * (y - b) < a * b;
}

TOVTLightSourceEdit::TOVTLightSourceEdit(QWidget* parent) : TOVTStyled(parent) { resize(76, 76); }

void TOVTLightSourceEdit::SetValue(QPointF value) {
  if (std::abs(value.x() - FValue.x()) <= SameEpsilon && std::abs(value.y() - FValue.y()) <= SameEpsilon) {
    return;
  }
  FValue = value;
  update();
  FireNotify(OnPositionChange, this);
}

QPointF TOVTLightSourceEdit::MappedPoint(QPointF at) const {
  return {LightPixelToValue(at.x(), width()), LightPixelToValue(at.y(), height())};
}

void TOVTLightSourceEdit::resizeEvent(QResizeEvent* event) {
  FBuffer = QImage();
  QWidget::resizeEvent(event);
}

void TOVTLightSourceEdit::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    if (FBuffer.isNull() && width() > 0 && height() > 0) {
      FBuffer = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
      FBuffer.fill(Qt::transparent);
      QPainter sphere(&FBuffer);
      sphere.setRenderHint(QPainter::Antialiasing);
      // The inset keeps the outline and its smoothed edge within the image.
      const QRectF bounds = QRectF(FBuffer.rect()).adjusted(1, 1, -1, -1);
      QLinearGradient light(QPointF(1, 0), QPointF(0, 1));
      // Gradient points are fractions of the ellipse's bounds, so white stays at the top right and
      // black at the bottom left at every size.
      light.setCoordinateMode(QGradient::ObjectBoundingMode);
      light.setColorAt(0, Qt::white);
      light.setColorAt(1, Qt::black);
      sphere.setBrush(light);
      sphere.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.5));
      sphere.drawEllipse(bounds);
    }
    if (FBuffer.isNull()) {
      return;
    }
    QPainter painter(this);
    painter.drawImage(rect(), FBuffer);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF marker(LightValueToPixel(FValue.x(), FBuffer.width()),
                         LightValueToPixel(FValue.y(), FBuffer.height()));
    const QRectF outer(marker.x() - MarkerHalf, marker.y() - MarkerHalf, 2 * MarkerHalf, 2 * MarkerHalf);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(outer);
    // A white ring inside the black one keeps the marker visible on dark and light shading.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawEllipse(outer.adjusted(1, 1, -1, -1));
  });
}

void TOVTLightSourceEdit::mousePressEvent(QMouseEvent* event) {
  FDoMove = false;
  const QPointF at = event->position();
  if (event->button() == Qt::LeftButton && LightInsideCircle(at.x(), at.y(), width(), height())) {
    FDoMove = true;
    SetValue(MappedPoint(at));
  }
}

void TOVTLightSourceEdit::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  // Outside the circle the last value stays and the drag remains active, so it resumes when the
  // pointer comes back.
  if (FDoMove && LightInsideCircle(at.x(), at.y(), width(), height())) {
    SetValue(MappedPoint(at));
  }
}

void TOVTLightSourceEdit::mouseReleaseEvent(QMouseEvent*) { FDoMove = false; }
