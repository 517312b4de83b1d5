/*
 * Paints a framed colour swatch that repaints when its value, selection or border kind changes,
 * and turns left releases and double clicks into callbacks.
 */
#include "ui/controls/OVT.FMX.ColorPanel.h"

#include "ui/controls/OVT.FMX.Styles.h"

#include <QMouseEvent>
#include <QPainter>

void FireClickIfInside(QWidget* widget, QMouseEvent* mouse, const TOVTNotifyEvent& event) {
  // Qt keeps sending the mouse to the widget that was pressed, so the release can lie outside; a
  // press dragged off the widget is thus no click.
  if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
    FireNotify(event, widget);
  }
}

TOVTColorPanel::TOVTColorPanel(QWidget* parent) : TOVTStyled(parent) { resize(23, 22); }

void TOVTColorPanel::SetValue(QRgb value) {
  if (value != FValue) {
    FValue = value;
    update();
  }
}

void TOVTColorPanel::SetSelected(bool value) {
  if (value != FSelected) {
    FSelected = value;
    update();
  }
}

void TOVTColorPanel::SetSingleBorder(bool value) {
  if (value != FSingleBorder) {
    FSingleBorder = value;
    update();
  }
}

void TOVTColorPanel::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    // A one-pixel outline covers one column and row more than its rectangle, so a 23 by 22 widget
    // needs a 22 by 21 frame.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QColor::fromRgba(ThemeColor(29)));
    painter.setBrush(Qt::white);
    painter.drawRect(frame);
    if (FSelected) {
      painter.setPen(QColor::fromRgba(ThemeColor(15)));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(frame);
    }
    const int margin = SwatchMargin();
    // With a margin of 2 a white ring stays between border and swatch; a translucent value blends
    // with the white below.
    painter.fillRect(rect().adjusted(margin, margin, -margin, -margin), QColor::fromRgba(FValue));
  });
}

void TOVTColorPanel::mouseReleaseEvent(QMouseEvent* event) { FireClickIfInside(this, event, OnClick); }

void TOVTColorPanel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    FireNotify(OnDblClick, this);
  }
}
