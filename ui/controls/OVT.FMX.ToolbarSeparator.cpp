/*
 * Draws a thin vertical line inside fixed margins, as a divider of fixed size. The paint handler
 * removes the margins, gives up if the remaining box counts as empty, and otherwise has Line
 * compute the geometry in box coordinates before moving it to the box's corner.
 */
#include "ui/controls/OVT.FMX.ToolbarSeparator.h"

#include "ui/controls/OVT.FMX.Styles.h"

#include <QPainter>

#include <cmath>

TOVTToolbarSeparator::TOVTToolbarSeparator(QWidget* parent) : TOVTStyled(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  resize(sizeHint());
}

TOVTSeparatorLine TOVTToolbarSeparator::Line(QSizeF box, double scale) {
  // The line is 1 thick whatever the stroke says, and has no minimum extent.
  const double inset = scale / 2;
  const QPointF start(inset, inset);
  // At scale 1 a box 30 high gives an inset of 0.5 and a length of 29, so the line runs from (0.5,
  // 1) to (0.5, 29).
  const double length = std::max(0.0, box.height() - scale);
  TOVTSeparatorLine result;
  result.Thickness = std::min(1.0, length);
  const double half = 0.5;
  if (length - 0.01 > 2 * half) {
    result.Line = {start + QPointF(0, half), start + QPointF(0, length - half)};
  } else {
    // Too short for a real line: a stub of 0.01 keeps the end below the start.
    result.Line = {start + QPointF(0, half), start + QPointF(0, half + 0.01)};
  }
  return result;
}

void TOVTToolbarSeparator::paintEvent(QPaintEvent*) {
  const QRectF box = QRectF(rect()).marginsRemoved(QMarginsF(Margins));
  if (SeparatorIsEmpty(box.size())) {
    return;
  }
  GuardFrameworkCall(metaObject()->className(), [this, box] {
    const TOVTSeparatorLine line = Line(box.size(), devicePixelRatioF());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(ThemeColor(1)), line.Thickness, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line.Line.translated(box.topLeft()));
  });
}
