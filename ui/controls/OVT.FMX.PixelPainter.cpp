#include "ui/controls/OVT.FMX.PixelPainter.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

double GetControlScale(const QWidget* widget) {
  if (widget != nullptr) {
    return widget->devicePixelRatioF();
  }
  const QWidgetList windows = QApplication::topLevelWidgets();
  return windows.isEmpty() ? 1.0 : windows.first()->devicePixelRatioF();
}

QLineF DeviceLineToLogical(QLine line, double scale) {
  const double half = 0.5 / scale;
  return {line.x1() / scale + half, line.y1() / scale + half, line.x2() / scale + half, line.y2() / scale + half};
}

void DrawDeviceLine(QPainter& painter, QLine line, double scale) {
  QPen pen = painter.pen();
  pen.setWidthF(1 / scale);
  pen.setCapStyle(Qt::SquareCap);
  painter.setPen(pen);
  painter.drawLine(DeviceLineToLogical(line, scale));
}
