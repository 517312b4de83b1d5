#include "ui/controls/OVT.FMX.PopupMenuButton.h"

#include <QCursor>
#include <QMenu>

TOVTPopupMenuButton::TOVTPopupMenuButton(QWidget* parent) : TOVTSpeedButton(parent) {
  setContextMenuPolicy(Qt::PreventContextMenu);
  // Connected first, so the menu is open before any other receiver of clicked() runs.
  connect(this, &QAbstractButton::clicked, this, &TOVTPopupMenuButton::OpenPopupMenu);
}

QPoint TOVTPopupMenuButton::MenuPosition() const {
  return window() != nullptr ? mapToGlobal(QPoint(0, height())) : QCursor::pos();
}

void TOVTPopupMenuButton::OpenPopupMenu() {
  if (!FPopupMenu.isNull()) {
    FPopupMenu->popup(MenuPosition());
  }
}
