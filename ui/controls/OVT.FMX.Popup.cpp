#include "ui/controls/OVT.FMX.Popup.h"

#include "ui/controls/OVT.FMX.DragGrip.h"

#include "engine/base/ZTK.Rounding.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int GripWidth = 10;
constexpr int GripHeight = 10;
constexpr int GripSpacing = 3;

} // namespace

QSize PopupDragSize(const QSizeF& original, const QPointF& start, const QPointF& now, const QSize& minimum) {
  return {std::max(minimum.width(), RoundToInt32(original.width() + (now.x() - start.x()))),
          std::max(minimum.height(), RoundToInt32(original.height() + (now.y() - start.y())))};
}

TOVTPopup::TOVTPopup(QWidget* parent)
    : TOVTStyled(parent, Qt::Popup | Qt::FramelessWindowHint), FSizeGrip(new TOVTDragGrip(this)) {
  setAttribute(Qt::WA_TranslucentBackground);
  FSizeGrip->hide();
  FSizeGrip->resize(GripWidth, GripHeight);
  FSizeGrip->SetOrientation(TOVTDragGripOrientation::Horizontal);
  FSizeGrip->SetSpacing(GripSpacing);
  FSizeGrip->setCursor(Qt::SizeFDiagCursor);
  FSizeGrip->installEventFilter(this);
}

bool TOVTPopup::SizeGrip() const { return !FSizeGrip->isHidden(); }

void TOVTPopup::SetSizeGrip(bool visible) {
  FSizeGrip->setVisible(visible);
  FSizeGrip->raise();
}

void TOVTPopup::Popup(const QPoint& globalPos) {
  move(globalPos);
  show();
}

void TOVTPopup::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  FSizeGrip->move(width() - frameWidth() - FSizeGrip->width(), height() - frameWidth() - FSizeGrip->height());
}

bool TOVTPopup::eventFilter(QObject* watched, QEvent* event) {
  if (watched != FSizeGrip) {
    return TOVTStyled::eventFilter(watched, event);
  }
  switch (event->type()) {
  case QEvent::MouseButtonPress: {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Only a plain left press starts a drag: no other button, no modifier.
    if (!FResizeBusy && mouse->button() == Qt::LeftButton && mouse->buttons() == Qt::LeftButton &&
        mouse->modifiers() == Qt::NoModifier && SizeGrip()) {
      FResizeBusy = true;
      FResizeOriginal = size();
      FResizeStart = mouse->globalPosition();
    }
    return true;
  }
  case QEvent::MouseMove:
    if (FResizeBusy) {
      resize(PopupDragSize(FResizeOriginal, FResizeStart, static_cast<QMouseEvent*>(event)->globalPosition(), FMinSize));
    }
    return true;
  case QEvent::MouseButtonRelease:
    FResizeBusy = false;
    return true;
  default:
    return false;
  }
}
