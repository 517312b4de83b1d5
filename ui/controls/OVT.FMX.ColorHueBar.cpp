/*
 * Maps positions along a bar to hues and back, and paints the hues as a cached strip with a marker
 * on top. HueBarValueAt serves the mouse handlers, while paintEvent does the inverse to place the
 * marker. A left press arms FDoSetValue; drag moves and the release then go through SetValue, and
 * other moves go to OnPreview. FBitmap is dropped on a resize or a change of orientation and
 * rebuilt at the next paint.
 */
#include "ui/controls/OVT.FMX.ColorHueBar.h"

#include "ui/controls/OVT.FMX.ColorSpaces.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr float StripSaturation = 0.9f;
constexpr float StripLightness = 0.5f;
constexpr double MarkerSize = 10;

} // namespace

float HueBarValueAt(double position, double length) {
  // Positions beyond either end clamp, so a drag past the edge holds the end value: 25 of 100
  // gives 0.75, 130 of 100 gives 0.
  const double fraction = length > 0 ? std::clamp(position / length, 0.0, 1.0) : 0.0;
  return static_cast<float>(1 - fraction);
}

QImage HueBarStrip(QSize size, Qt::Orientation orientation) {
  if (size.isEmpty()) {
    return {};
  }
  QImage strip(size, QImage::Format_ARGB32);
  const bool horizontal = orientation == Qt::Horizontal;
  const int length = horizontal ? size.width() : size.height();
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      const int along = horizontal ? x : y;
      // The hue starts at 1 and stops just short of 0: with a length of 100 the last pixel gets
      // 0.01.
      line[x] = HSLToColor(1 - static_cast<float>(along) / length, StripSaturation, StripLightness);
    }
  }
  return strip;
}

void PaintColorMarker(QPainter& painter, QPointF centre, QRgb fill) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QRectF box(centre.x() - MarkerSize / 2, centre.y() - MarkerSize / 2, MarkerSize, MarkerSize);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 1));
  // A one-pixel pen straddles its path, so the half-pixel inset keeps the ring inside the box.
  // Shrinking the box after each ring gives diameters of 10 and 8, and 6 for the disc.
  painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
  box.adjust(1, 1, -1, -1);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
  box.adjust(1, 1, -1, -1);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(fill));
  painter.drawEllipse(box);
  painter.restore();
}

// Without tracking, Qt sends moves only while a button is held, and hovering would give no
// preview.
TOVTColorHueBar::TOVTColorHueBar(QWidget* parent) : TOVTStyled(parent) { setMouseTracking(true); }

void TOVTColorHueBar::SetValue(float value) {
  // NaN compares unequal to any number and would pass through the clamp, so it is refused here.
  if (value == FValue || std::isnan(value)) {
    return;
  }
  FValue = std::clamp(value, 0.0f, 1.0f);
  FireNotify(OnChanged, this);
  update();
}

void TOVTColorHueBar::SetColor(QRgb color) { SetValue(ColorToHSL(color).H); }

void TOVTColorHueBar::SetOrientation(Qt::Orientation value) {
  if (value != FOrientation) {
    FOrientation = value;
    FBitmap = QImage();
    update();
  }
}

float TOVTColorHueBar::ValueAt(QPointF at) const {
  return FOrientation == Qt::Horizontal ? HueBarValueAt(at.x(), width()) : HueBarValueAt(at.y(), height());
}

void TOVTColorHueBar::resizeEvent(QResizeEvent* event) {
  FBitmap = QImage();
  QWidget::resizeEvent(event);
}

void TOVTColorHueBar::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    // The strip depends only on the size and orientation; the thumb is drawn over it.
    if (FBitmap.isNull()) {
      FBitmap = HueBarStrip(size(), FOrientation);
    }
    QPainter painter(this);
    painter.drawImage(rect(), FBitmap);
    // Undoes HueBarValueAt: a value of 0.75 on a width of 100 puts the marker at 25.
    const double along = (1 - FValue) * (FOrientation == Qt::Horizontal ? width() : height());
    const QPointF centre = FOrientation == Qt::Horizontal ? QPointF(along, height() / 2.0) : QPointF(width() / 2.0, along);
    PaintColorMarker(painter, centre, HSLToColor(FValue, StripSaturation, StripLightness));
  });
}

// A press alone changes nothing; a click without a move takes its value at the release.
void TOVTColorHueBar::mousePressEvent(QMouseEvent* event) { FDoSetValue = event->button() == Qt::LeftButton; }

void TOVTColorHueBar::mouseMoveEvent(QMouseEvent* event) {
  const float value = ValueAt(event->position());
  if (FDoSetValue && (event->buttons() & Qt::LeftButton)) {
    SetValue(value);
  } else if (OnPreview) {
    OnPreview(this, value);
  }
}

void TOVTColorHueBar::mouseReleaseEvent(QMouseEvent* event) {
  if (FDoSetValue && event->button() == Qt::LeftButton) {
    SetValue(ValueAt(event->position()));
  }
  FDoSetValue = false;
}

void TOVTColorHueBar::leaveEvent(QEvent*) {
  if (OnPreview) {
    OnPreview(this, -1);
  }
}
