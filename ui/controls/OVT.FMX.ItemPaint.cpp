/*
 * Draws the shared parts of item rows; band and selection both take their area from ItemBandRect,
 * and images take theirs from FittedImageRect.
 */
#include "ui/controls/OVT.FMX.ItemPaint.h"

#include "ui/controls/OVT.FMX.Styles.h"

#include <QPainter>

#include <algorithm>

QRect ItemBandRect(const QRect& row) { return row.adjusted(0, 0, 0, -1); }

void PaintItemBand(QPainter& painter, const QRect& row, QRgb fill) {
  painter.fillRect(ItemBandRect(row), QColor::fromRgba(fill));
}

void PaintItemSelection(QPainter& painter, const QRect& row) {
  // Pen and brush are restored, since the caller may go on painting with the same painter.
  painter.save();
  painter.setPen(QColor::fromRgba(ThemeColor(3)));
  painter.setBrush(QColor::fromRgba(ThemeColor(2)));
  painter.drawRect(QRectF(ItemBandRect(row)).adjusted(0.5, 0.5, -0.5, -0.5));
  painter.restore();
}

QColor ItemTextColor(bool greyed) {
  QColor color = QColor::fromRgba(ThemeColor(5));
  if (greyed) {
    color.setAlphaF(color.alphaF() / 2);
  }
  return color;
}

QRectF FittedImageRect(QSize size, const QRectF& box) {
  if (size.isEmpty() || box.isEmpty()) {
    return {};
  }
  // The smaller factor fits both sides, and it may enlarge: 200 by 100 in a box of 50 by 50 gives
  // 0.25 and so 50 by 25.
  const double scale = std::min(box.width() / size.width(), box.height() / size.height());
  const QSizeF fitted(size.width() * scale, size.height() * scale);
  return {box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted};
}

void PaintFittedImage(QPainter& painter, const QRectF& box, const QImage& image) {
  const QRectF target = FittedImageRect(image.size(), box);
  if (!target.isEmpty()) {
    painter.drawImage(target, image);
  }
}
