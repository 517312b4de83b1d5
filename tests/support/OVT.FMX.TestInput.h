#pragma once
// Mouse input for widget tests: events sent straight to a widget at a local position, with the
// buttons held as a real drag holds them (QTest's mouseMove carries no buttons).

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// A press or release of button, or a move with held buttons.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPointF local, Qt::MouseButton button = Qt::LeftButton,
                      Qt::MouseButtons held = Qt::LeftButton) {
  if (type == QEvent::MouseButtonRelease) {
    held &= ~Qt::MouseButtons(button);
  }
  QMouseEvent event(type, local, widget->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// A move with no button held: hovering.
inline void SendHover(QWidget* widget, QPointF local) {
  SendMouse(widget, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton);
}

// Press at from, move to each point, release at the last one.
template <class... TPoints>
void SendDrag(QWidget* widget, QPointF from, TPoints... points) {
  SendMouse(widget, QEvent::MouseButtonPress, from);
  QPointF last = from;
  ((SendMouse(widget, QEvent::MouseMove, points), last = points), ...);
  SendMouse(widget, QEvent::MouseButtonRelease, last);
}

// Paints widget into an image, as the screen would show it.
inline QImage Grab(QWidget& widget) { return widget.grab().toImage(); }
