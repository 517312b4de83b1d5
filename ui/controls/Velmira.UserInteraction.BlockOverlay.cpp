#include "ui/controls/Velmira.UserInteraction.BlockOverlay.h"

#include "ui/controls/OVT.FMX.Cursor.h"

#include <QEvent>
#include <QTimer>


TBlockOverlayControl::TBlockOverlayControl(QWidget* parent) {
  // The parent's layout need not hear of the overlay: it lies over the layout, not in it.
  setAttribute(Qt::WA_NoChildEventsForParent);
  setParent(parent);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_NoMousePropagation);
  setCursor(Qt::WaitCursor);
  setGeometry(parent->rect());
  parent->installEventFilter(this);
}

bool TBlockOverlayControl::event(QEvent* event) {
  switch (event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove:
  case QEvent::Wheel:
  case QEvent::TabletPress:
  case QEvent::TabletRelease:
  case QEvent::TabletMove:
  case QEvent::ContextMenu:
  case QEvent::DragEnter:
  case QEvent::DragMove:
  case QEvent::Drop:
    event->accept();
    return true;
  default:
    return QWidget::event(event);
  }
}

bool TBlockOverlayControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent()) {
    if (event->type() == QEvent::Resize)
      setGeometry(parentWidget()->rect());
    // Children added after the overlay would otherwise lie above it.
    else if (event->type() == QEvent::ChildAdded && isVisible())
      QTimer::singleShot(0, this, [this] { raise(); });
  }
  return QWidget::eventFilter(watched, event);
}

TBlockOverlay::TBlockOverlay(QWidget* parent) : FParent(parent) {}

TBlockOverlay::~TBlockOverlay() { delete FOverlay.data(); }

void TBlockOverlay::Show() {
  if (FOverlay || !FParent)
    return;
  FOverlay = new TBlockOverlayControl(FParent);
  FOverlay->raise();
  FOverlay->show();
}

void TBlockOverlay::Hide() {
  if (!FOverlay)
    return;
  QPointer<TBlockOverlayControl> overlay = FOverlay;
  FOverlay = nullptr;
  overlay->hide();
  // It no longer follows its parent while it waits to be destroyed.
  if (QWidget* parent = overlay->parentWidget())
    parent->removeEventFilter(overlay);
  QTimer::singleShot(DestroyDelay, overlay, [overlay] { delete overlay.data(); });
}

void TBlockOverlay::SetCursor(TCursor cursor) {
  if (!FOverlay)
    return;
  if (cursor == crDefault)
    FOverlay->setCursor(Qt::WaitCursor);
  else
    FOverlay->setCursor(TOVTCursorService::Cursor(cursor));
}
