/*
 * Turns left presses on a frameless window's border or title strip into a resize or a move, and
 * converts window sizes between Qt's logical units and device pixels. A press is scaled to pixels,
 * classified by NonClientHitTest, and passed with its zone to TFireFormLoop::Start; a press in no
 * zone goes on to QWidget.
 */
#include "ui/docking/kit/FireGraphics.Form.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/docking/kit/FireGraphics.MoveLoop.h"

#include <QMouseEvent>

TFireCustomForm::TFireCustomForm(QWidget* owner, bool frameless)
    : QWidget(owner, Qt::Tool | (frameless ? Qt::FramelessWindowHint : Qt::WindowFlags())),
      FNativeFrameless(frameless) {}

double TFireCustomForm::ScaleFactor() const { return devicePixelRatioF(); }

void TFireCustomForm::SetNativeFrameless(bool value) {
  if (value == FNativeFrameless) {
    return;
  }
  FNativeFrameless = value;
  // Changing the flags recreates the native window, hidden; show it again as it was.
  const bool shown = isVisible();
  setWindowFlag(Qt::FramelessWindowHint, value);
  if (shown) {
    show();
  }
}

void TFireCustomForm::SetFrameThickness(int value) {
  if (value == FFrameThickness) {
    return;
  }
  FFrameThickness = value;
  setContentsMargins(value, value, value, value);
}

QRect TFireCustomForm::ScreenGeometry() const {
  const QRect bounds = geometry();
  const double scale = ScaleFactor();
  // Only the size is scaled, the corner stays as geometry() gives it: 200 by 100 at (50, 50) with
  // scale 1.5 becomes 300 by 150, still at (50, 50).
  return {bounds.topLeft(), QSize(RoundToInt32(bounds.width() * scale), RoundToInt32(bounds.height() * scale))};
}

void TFireCustomForm::SetScreenGeometry(const QRect& value) {
  const double scale = ScaleFactor();
  setGeometry(QRect(value.topLeft(), QSize(RoundToInt32(value.width() / scale), RoundToInt32(value.height() / scale))));
}

int TFireCustomForm::NonClientHitTest(QPoint point) const {
  const QRect bounds = ScreenGeometry();
  if (!bounds.contains(point)) {
    return 0;
  }
  const QPoint p = point - bounds.topLeft();
  const int w = bounds.width(), h = bounds.height(), b = BorderPixels;
  // The first match wins, so the title strip must stay last: the point (2, 2) lies in both zone 2
  // and zone 9 and has to resize. With FTitleBarHeight at 0 the strip is empty and matches
  // nothing.
  const struct {
    QRect Rect;
    int Zone;
  } zones[] = {
      {{0, 0, b, b}, 2},          {{b, 0, w - 2 * b, b}, 3},     {{w - b, 0, b, b}, 4},
      {{w - b, b, b, h - 2 * b}, 5}, {{w - b, h - b, b, b}, 6}, {{b, h - b, w - 2 * b, b}, 7},
      {{0, h - b, b, b}, 8},      {{0, b, b, h - 2 * b}, 1},     {{0, 0, w, FTitleBarHeight}, 9},
  };
  for (const auto& zone : zones) {
    if (zone.Rect.contains(p)) {
      return zone.Zone;
    }
  }
  return 0;
}

void TFireCustomForm::StartDrag(QWidget* form, QPointF pos) {
  if (form == nullptr) {
    return;
  }
  // An explicit grab held by another widget is given up first, so that it does not compete with
  // the move.
  if (QWidget* grabber = QWidget::mouseGrabber()) {
    grabber->releaseMouse();
  }
  TFireFormLoop::Start(form, 9, pos);
}

void TFireCustomForm::mousePressEvent(QMouseEvent* event) {
  if (FNativeFrameless && event->button() == Qt::LeftButton) {
    const double scale = ScaleFactor();
    // The event's position is logical while the borders are measured in device pixels: at scale 2
    // a press at x = 1 counts as 2, inside the 4-pixel border.
    const QPoint local(RoundToInt32(event->position().x() * scale), RoundToInt32(event->position().y() * scale));
    const int zone = NonClientHitTest(ScreenGeometry().topLeft() + local);
    if (zone != 0) {
      event->accept();
      TFireFormLoop::Start(this, zone, event->globalPosition());
      return;
    }
  }
  QWidget::mousePressEvent(event);
}
