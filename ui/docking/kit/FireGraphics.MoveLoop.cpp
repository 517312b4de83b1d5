/*
 * Drags a window by an event filter on the application instead of a nested event loop. Start
 * offers the gesture to the window system and, if refused, creates a loop object that is a child
 * of the form and grabs the mouse. Mouse moves then pass through eventFilter to Follow, which
 * works out the geometry from the rectangle at the press, and Finish takes down the filter and the
 * grab.
 */
#include "ui/docking/kit/FireGraphics.MoveLoop.h"

#include "engine/base/ZTK.Rounding.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

Qt::Edges ZoneEdges(int zone) {
  switch (zone) {
  case 1: return Qt::LeftEdge;
  case 2: return Qt::TopEdge | Qt::LeftEdge;
  case 3: return Qt::TopEdge;
  case 4: return Qt::TopEdge | Qt::RightEdge;
  case 5: return Qt::RightEdge;
  case 6: return Qt::BottomEdge | Qt::RightEdge;
  case 7: return Qt::BottomEdge;
  case 8: return Qt::BottomEdge | Qt::LeftEdge;
  // No edges means a move, both for Start and for Follow.
  default: return {};
  }
}

} // namespace

bool TFireFormLoop::Start(QWidget* form, int zone, QPointF pressed) {
  if (form == nullptr || !form->isWindow()) {
    return false;
  }
  // At most one loop may run on a form. Finish detaches the old one at once, so Running no longer
  // finds it although its deletion is deferred.
  if (TFireFormLoop* running = Running(form)) {
    running->Finish(false);
  }
  const Qt::Edges edges = ZoneEdges(zone);
  if (QWindow* window = form->windowHandle()) {
    if (edges ? window->startSystemResize(edges) : window->startSystemMove()) {
      return true;
    }
  }
  // The form owns the loop as its parent until Finish detaches it.
  new TFireFormLoop(form, zone, pressed);
  return false;
}

TFireFormLoop* TFireFormLoop::Running(const QWidget* form) {
  return form != nullptr ? form->findChild<TFireFormLoop*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TFireFormLoop::TFireFormLoop(QWidget* form, int zone, QPointF pressed)
    : QObject(form), FForm(form), FZone(zone), FPressed(pressed), FStart(form->geometry()) {
  form->grabMouse();
  qApp->installEventFilter(this);
}

void TFireFormLoop::Finish(bool restore) {
  if (FFinished) {
    return;
  }
  // Set before the steps below, since they can cause events or calls that lead back here.
  FFinished = true;
  qApp->removeEventFilter(this);
  if (FForm) {
    if (QWidget::mouseGrabber() == FForm) {
      FForm->releaseMouse();
    }
    if (restore) {
      FForm->setGeometry(FStart);
    }
  }
  // Finish is often called from this object's own eventFilter, so the deletion has to wait for the
  // event loop.
  setParent(nullptr);
  deleteLater();
  emit Finished();
}

void TFireFormLoop::Follow(QPointF global) {
  // The whole distance since the press is applied to FStart, not a step to the current geometry,
  // so a pointer that went past a size limit and comes back meets the edge where it left it.
  const QPointF moved = global - FPressed;
  const QPoint d(RoundToInt32(moved.x()), RoundToInt32(moved.y()));
  const Qt::Edges edges = ZoneEdges(FZone);
  if (!edges) {
    FForm->move(FStart.topLeft() + d);
    return;
  }
  // The edges opposite the dragged ones stay put; the window keeps its minimum and maximum.
  const QSize least = FForm->minimumSize().expandedTo(QSize(1, 1));
  const QSize most = FForm->maximumSize();
  int left = FStart.left(), top = FStart.top();
  // These are exclusive edges; QRect::right() and bottom() would be one less.
  int right = FStart.left() + FStart.width(), bottom = FStart.top() + FStart.height();
  if (edges & Qt::LeftEdge) {
    // With left 100, right 300 and a least width of 150, dragging 80 to the right stops left at
    // 150 instead of 180, and right stays at 300.
    left = std::clamp(left + d.x(), right - most.width(), right - least.width());
  }
  if (edges & Qt::RightEdge) {
    right = std::clamp(right + d.x(), left + least.width(), left + std::min(most.width(), QWIDGETSIZE_MAX));
  }
  if (edges & Qt::TopEdge) {
    top = std::clamp(top + d.y(), bottom - most.height(), bottom - least.height());
  }
  if (edges & Qt::BottomEdge) {
    bottom = std::clamp(bottom + d.y(), top + least.height(), top + std::min(most.height(), QWIDGETSIZE_MAX));
  }
  FForm->setGeometry(QRect(left, top, right - left, bottom - top));
}

bool TFireFormLoop::eventFilter(QObject* watched, QEvent* event) {
  if (FFinished || !FForm) {
    Finish(false);
    return false;
  }
  switch (event->type()) {
  case QEvent::MouseMove:
  case QEvent::MouseButtonRelease: {
    // Tested before watched, so a lost grab ends the loop at the next mouse event of any object.
    if (QWidget::mouseGrabber() != FForm) {
      Finish(false);
      return false;
    }
    // The application filter also sees deliveries to other objects; only the one to the form
    // counts.
    if (watched != FForm) {
      return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseMove) {
      Follow(mouse->globalPosition());
      return true;
    }
    if (mouse->button() == Qt::LeftButton) {
      Follow(mouse->globalPosition());
      Finish(false);
      return true;
    }
    return false;
  }
  case QEvent::KeyPress:
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      Finish(true);
      return true;
    }
    return false;
  case QEvent::WindowDeactivate:
  case QEvent::Hide:
    if (watched == FForm) {
      Finish(false);
    }
    return false;
  default:
    return false;
  }
}
