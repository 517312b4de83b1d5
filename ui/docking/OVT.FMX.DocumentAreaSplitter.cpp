/*
 * Draws the bar and turns a left-button drag into a wanted size for the tile before it. Press
 * stores the grip point, move derives a position from it and limits it, and release ends the drag.
 * The bar never moves itself: OnMoved reports the position, and the next move reads pos() again.
 */
#include "ui/docking/OVT.FMX.DocumentAreaSplitter.h"

#include "ui/controls/OVT.FMX.Styles.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TOVTDocumentAreaSplitter::TOVTDocumentAreaSplitter(Qt::Orientation orientation, QWidget* parent)
    : TOVTStyled(parent), FOrientation(orientation) {
  setObjectName(QStringLiteral("splitter"));
  resize(Thickness, Thickness);
  setCursor(orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
}

int TOVTDocumentAreaSplitter::Along(const QPoint& point) const {
  return FOrientation == Qt::Horizontal ? point.x() : point.y();
}

int TOVTDocumentAreaSplitter::LimitPosition(int wanted, int extent, int current) const {
  const int thickness = FOrientation == Qt::Horizontal ? width() : height();
  // With extent 1000, thickness 2 and minimum 240, last is 758, so a wanted 900 gives 758 and a
  // wanted 100 gives 240. At extent 400, last is 158, below the minimum; returning early also
  // keeps std::clamp from getting bounds in the wrong order.
  const int last = extent - thickness - FMinSize;
  if (last < FMinSize)
    return current;
  return std::clamp(wanted, FMinSize, last);
}

void TOVTDocumentAreaSplitter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(ThemeColor(23)));
}

void TOVTDocumentAreaSplitter::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  FDragging = true;
  FPressOffset = Along(event->position().toPoint());
  event->accept();
}

void TOVTDocumentAreaSplitter::mouseMoveEvent(QMouseEvent* event) {
  if (!FDragging || !parentWidget()) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  const int current = Along(pos());
  // Measured in the parent's coordinates, since the bar may shift under the pointer during the
  // drag; subtracting the press offset keeps the gripped point under the cursor.
  const int wanted = Along(mapToParent(event->position().toPoint())) - FPressOffset;
  const int extent = FOrientation == Qt::Horizontal ? parentWidget()->width() : parentWidget()->height();
  const int position = LimitPosition(wanted, extent, current);
  if (position != current && OnMoved)
    OnMoved(position);
  event->accept();
}

void TOVTDocumentAreaSplitter::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    FDragging = false;
  QWidget::mouseReleaseEvent(event);
}
