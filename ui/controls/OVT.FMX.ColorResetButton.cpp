/*
 * Draws two overlapping squares in opposite corners of the button and passes mouse releases to
 * OnClick through FireClickIfInside.
 */
#include "ui/controls/OVT.FMX.ColorResetButton.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.ColorPanel.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QPainter>

#include <algorithm>

TOVTColorResetSquares ColorResetSquares(QSize size) {
  // A 20 by 20 button gives a side of 14, so the squares start at (0, 0) and (6, 6) and overlap by
  // 8 pixels.
  const int side = RoundToInt32(0.7 * std::min(size.width(), size.height()));
  return {QRect(0, 0, side, side), QRect(size.width() - side, size.height() - side, side, side)};
}

TOVTColorResetButton::TOVTColorResetButton(QWidget* parent) : TOVTStyled(parent) { resize(20, 20); }

void TOVTColorResetButton::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    const TOVTColorResetSquares squares = ColorResetSquares(size());
    if (squares.Foreground.isEmpty()) {
      return;
    }
    QPainter painter(this);
    painter.setPen(QColor::fromRgba(ThemeColor(5)));
    painter.setBrush(Qt::white);
    // The outline adds a pixel to width and height, hence the shrink; black is drawn second to
    // cover the overlap.
    painter.drawRect(squares.Background.adjusted(0, 0, -1, -1));
    painter.setBrush(Qt::black);
    painter.drawRect(squares.Foreground.adjusted(0, 0, -1, -1));
  });
}

void TOVTColorResetButton::mouseReleaseEvent(QMouseEvent* event) { FireClickIfInside(this, event, OnClick); }
