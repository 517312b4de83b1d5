/*
 * Draws a ring with a knob and turns mouse positions on it into whole degrees. The ring is painted
 * once into FBuffer, which a resize or style change drops and the next paint rebuilds, while the
 * knob is drawn afresh each time. A left press on the ring starts a drag, and press, move and
 * release all go through SetValue, which clamps, repaints and notifies.
 */
#include "ui/controls/OVT.FMX.AngleEdit.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double KnobInset = 7.5;
constexpr double KnobRadius = 5.5;
constexpr int RingWidth = 14;
constexpr int RingInset = 8;
constexpr double RingHitWidth = 15;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

} // namespace

// With side 76 the centre is 38, so 90 degrees gives x = 38 + trunc(30.5) = 68 and y = 38.
QPoint AngleEditKnobCenter(double value, int side) {
  const int c = side / 2;
  return {c + TruncToInt32(std::sin(Radians(value)) * (c - KnobInset)),
          c + TruncToInt32(-std::cos(Radians(value)) * (c - KnobInset))};
}

int AngleEditPointToAngle(double x, double y, int side) {
  const int c = side / 2;
  // Passing x before the upward y makes 0 point to 12 o'clock and angles grow clockwise. The left
  // half comes out negative, so 360 is added: 9 o'clock gives -90, then 270.
  const double angle = std::atan2(TruncToInt32(x - c), TruncToInt32(c - y)) * 180 / std::numbers::pi;
  return TruncToInt32(angle + 360) % 360;
}

bool AngleEditHitRing(double x, double y, int side) {
  const double half = side / 2.0;
  const double distance = std::hypot(x - half, y - half);
  return distance < half && !(distance < half - RingHitWidth);
}

TOVTAngleEdit::TOVTAngleEdit(QWidget* parent) : TOVTStyled(parent) { resize(76, 76); }

int TOVTAngleEdit::Side() const {
  return FBuffer.isNull() ? std::min(width(), height()) : std::min(FBuffer.width(), FBuffer.height());
}

void TOVTAngleEdit::SetValue(double value) {
  // NaN must stop here, because std::clamp would let it through into FValue.
  if (std::isnan(value) || value == FValue) {
    return;
  }
  FValue = std::clamp(value, 0.0, 360.0);
  update();
  FireNotify(OnChanged, this);
}

void TOVTAngleEdit::applyStyle() { FBuffer = QImage(); }

void TOVTAngleEdit::resizeEvent(QResizeEvent* event) {
  FBuffer = QImage();
  QWidget::resizeEvent(event);
}

void TOVTAngleEdit::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    if (FBuffer.isNull() && width() > 0 && height() > 0) {
      FBuffer = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
      FBuffer.fill(Qt::transparent);
      QPainter ring(&FBuffer);
      ring.setRenderHint(QPainter::Antialiasing);
      ring.setPen(QPen(QColor::fromRgba(ThemeColor(1)), RingWidth));
      const int m = Side();
      // The pen is centred on the ellipse, so its 14 units cover 1 to 15 from the edge, close to
      // the 15 that the hit test accepts.
      ring.drawEllipse(QRectF(RingInset, RingInset, m - 2 * RingInset, m - 2 * RingInset));
    }
    QPainter painter(this);
    painter.drawImage(rect(), FBuffer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor::fromRgba(ThemeColor(FDoMove ? 28 : 27)));
    painter.setBrush(QColor::fromRgba(ThemeColor(FDoMove ? 8 : 6)));
    painter.drawEllipse(QPointF(AngleEditKnobCenter(FValue, Side())), KnobRadius, KnobRadius);
  });
}

void TOVTAngleEdit::mousePressEvent(QMouseEvent* event) {
  // Pressing another button during a drag ends the drag, since only the left button sets the flag
  // again.
  FDoMove = false;
  const QPointF at = event->position();
  if (!AngleEditHitRing(at.x(), at.y(), Side())) {
    event->ignore();
    return;
  }
  if (event->button() == Qt::LeftButton) {
    FDoMove = true;
    SetValue(AngleEditPointToAngle(at.x(), at.y(), Side()));
  }
}

void TOVTAngleEdit::mouseMoveEvent(QMouseEvent* event) {
  // The ring test is not repeated, so a drag goes on when the pointer leaves the ring.
  if (FDoMove) {
    SetValue(AngleEditPointToAngle(event->position().x(), event->position().y(), Side()));
  }
}

void TOVTAngleEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (FDoMove) {
    FDoMove = false;
    SetValue(AngleEditPointToAngle(event->position().x(), event->position().y(), Side()));
    // SetValue returns early when the value equals that of the last move, and the knob would then
    // keep its drag colours.
    update();
  }
}
