#include "ui/controls/OVT.FMX.PopupMenu.h"

#include "ui/controls/OVT.FMX.MenuBar.h"
#include "ui/controls/OVT.FMX.MenuItem.h"

#include <QMouseEvent>

TOVTPopupMenu::TOVTPopupMenu(QWidget* parent) : TOVTStyled(parent) {}

bool TOVTPopupMenu::DoCanPopup() {
  bool canPopup = true;
  if (FOnCanPopup) {
    FOnCanPopup(this, canPopup);
  }
  return canPopup;
}

void TOVTPopupMenu::Popup(const QPoint& globalPos) {
  if (DoCanPopup()) {
    popup(globalPos);
  }
}

void TOVTPopupMenu::mousePressEvent(QMouseEvent* event) {
  PressMenuAction(actionAt(event->position().toPoint()), event);
  QMenu::mousePressEvent(event);
}

void TOVTPopupMenu::keyPressEvent(QKeyEvent* event) {
  if (auto* item = qobject_cast<TOVTMenuItem*>(activeAction())) {
    GuardFrameworkCall("TOVTMenuItem", [item] { item->DialogKey(); });
  }
  QMenu::keyPressEvent(event);
}
