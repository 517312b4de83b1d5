#include "ui/controls/OVT.FMX.MenuBar.h"

#include "ui/controls/OVT.FMX.MenuItem.h"

#include <QMouseEvent>

void PressMenuAction(QAction* action, const QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return;
  }
  if (auto* item = qobject_cast<TOVTMenuItem*>(action)) {
    GuardFrameworkCall("TOVTMenuItem", [item] { item->PressedToOpen(); });
  }
}

TOVTMenuBar::TOVTMenuBar(QWidget* parent) : TOVTStyled(parent) { setNativeMenuBar(false); }

void TOVTMenuBar::mousePressEvent(QMouseEvent* event) {
  PressMenuAction(actionAt(event->position().toPoint()), event);
  QMenuBar::mousePressEvent(event);
}
