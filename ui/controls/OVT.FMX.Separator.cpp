/*
 * Works out a separator's line as pure geometry and paints it with an antialiased, flat-capped
 * pen. Setters only store the value and request a repaint, so the line is computed afresh in each
 * paintEvent.
 */
#include "ui/controls/OVT.FMX.Separator.h"

#include "ui/controls/OVT.FMX.Styles.h"

#include <QPainter>

#include <cmath>

bool SeparatorIsEmpty(QSizeF size) { return size.width() < 1 && size.height() < 1; }

// A Top line for 40 by 20 at scale 1 and thickness 1 spans 0.5 to 39.5 at y 0.5; with half the
// thickness taken off both ends it runs from 1 to 39.
TOVTSeparatorLine SeparatorLine(QSizeF size, TOVTLineType type, double scale, double thickness) {
  const QRectF local(QPointF(0, 0), size);
  const double inset = scale / 2;
  double left = inset;
  double top = inset;
  double right = size.width() - inset;
  double bottom = size.height() - inset;
  if (type == TOVTLineType::Diagonal && right - left < 0.01) {
    left = local.center().x() - 0.01;
    right = local.center().x() + 0.01;
  }
  // With height 1 and scale 1 both edges fall on 0.5, so they are spread to 0.49 and 0.51.
  if (bottom - top < 0.01) {
    top = local.center().y() - 0.01;
    bottom = local.center().y() + 0.01;
  }
  QPointF start(left, top);
  QPointF vector;
  switch (type) {
  case TOVTLineType::Top: vector = {right - left, 0}; break;
  case TOVTLineType::Left: vector = {0, bottom - top}; break;
  case TOVTLineType::Bottom: start = {left, bottom}; vector = {right - left, 0}; break;
  case TOVTLineType::Right: start = {right, top}; vector = {0, bottom - top}; break;
  case TOVTLineType::Diagonal: vector = {right - left, bottom - top}; break;
  }
  const double length = std::hypot(vector.x(), vector.y());
  const QPointF direction = length > 0 ? vector / length : QPointF(0, 0);
  TOVTSeparatorLine result;
  result.Thickness = std::min(thickness, length);
  const double half = result.Thickness / 2;
  const QPointF from = start + direction * half;
  // When the thickness uses up the whole length, a stub 0.01 long remains to give the pen a
  // direction: length 4 with thickness 10 is capped to 4 and starts 2 in.
  if (length - 0.01 > 2 * half) {
    result.Line = {from, start + vector - direction * half};
  } else {
    result.Line = {from, from + direction * 0.01};
  }
  return result;
}

TOVTSeparator::TOVTSeparator(QWidget* parent) : TOVTStyled(parent) {
  resize(40, 20);
}

void TOVTSeparator::SetLineType(TOVTLineType value) {
  if (value != FLineType) {
    FLineType = value;
    update();
  }
}

void TOVTSeparator::SetStrokeThickness(double value) {
  if (value != FThickness) {
    FThickness = value;
    update();
  }
}

void TOVTSeparator::paintEvent(QPaintEvent*) {
  if (SeparatorIsEmpty(size())) {
    return;
  }
  GuardFrameworkCall(metaObject()->className(), [this] {
    const TOVTSeparatorLine line = SeparatorLine(size(), FLineType, devicePixelRatioF(), FThickness);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(ThemeColor(29)), line.Thickness, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line.Line);
  });
}
