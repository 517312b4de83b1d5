/*
 * Draws a pen calibration curve over a four-by-four grid into an image buffer. Initialize must
 * come first, as it creates the buffer that Build repaints completely.
 */
#include "app/pen/PenCalibrationFormUnit.CalibrationPreview.h"

#include "core/Core.TypesRegistry.h"
#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QPainter>
#include <QPen>

void TCalibrationPreview::Initialize(QSize size, float lineWidth) {
  // At least one pixel each way, since a painter cannot draw on an empty image.
  FBuffer = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  FLineWidth = lineWidth;
}

void TCalibrationPreview::Build(const TPenCalibrationTable& table) {
  const int width = FBuffer.width(), height = FBuffer.height();
  QPainter painter(&FBuffer);
  painter.fillRect(FBuffer.rect(), QColor::fromRgba(ThemeColor(19)));
  // Leaves a frame one pixel wide in the first colour.
  painter.fillRect(QRect(QPoint(1, 1), QPoint(width - 2, height - 2)), QColor::fromRgba(ThemeColor(31)));
  const int step = width / 4;
  const QColor grid = QColor::fromRgba(ThemeColor(19));
  for (int i = 1; i <= 3; ++i) {
    painter.fillRect(QRect(1, step * i, width - 2, 1), grid);
    painter.fillRect(QRect(step * i + 1, 1, 1, height - 2), grid);
  }
  const int areaHeight = height - 2;
  const QPoint origin(1, height - 1);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor::fromRgba(ThemeColor(5)), double(FLineWidth) * 0.75, Qt::SolidLine, Qt::RoundCap));
  // Image rows count downwards, so the value is subtracted from the bottom: at height 202, 0.25
  // lands on 201 - 50 = 151.
  const auto pointAt = [&](int x, float value) {
    return QPointF(origin.x() + x, origin.y() - RoundToInt32(double(areaHeight) * value));
  };
  QPointF previous = pointAt(0, table.GetValue(0.0f));
  for (int x = 0; x <= width - 2; ++x) {
    // Dividing by the height suits a square buffer: at 202 by 202, x runs from 0 to 200 and the
    // input from 0 to 1.
    const QPointF point = pointAt(x, table.GetValue(float(x) / float(areaHeight)));
    painter.drawLine(previous, point);
    previous = point;
  }
}

void RegisterCalibrationPreviewTypes() {
  TTypesRegistry::Add<ICalibrationPreview, TCalibrationPreview>();
}
