/*
 * Paints a filled rectangle with a one-pixel frame over the whole panel, reading both theme
 * colours anew at each paint.
 */
#include "ui/controls/OVT.FMX.DockContentPanel.h"

#include "ui/controls/OVT.FMX.Styles.h"

#include <QPainter>

void TOVTDockContentPanel::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    painter.setPen(QPen(QColor::fromRgba(ThemeColor(1)), 1));
    painter.setBrush(QColor::fromRgba(ThemeColor(4)));
    // The half-pixel inset keeps the frame's one-pixel pen inside the widget's edges.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  });
}
