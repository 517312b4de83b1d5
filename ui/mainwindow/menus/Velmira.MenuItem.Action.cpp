#include "ui/mainwindow/menus/Velmira.MenuItem.Action.h"

TActionMenuItem::TActionMenuItem(QAction* action) : FAction(action) {}

TActionMenuItem::~TActionMenuItem() { QObject::disconnect(FClick); }

void TActionMenuItem::SetOnClick(std::function<void()> handler) {
  QObject::disconnect(FClick);
  if (FAction && handler)
    FClick = QObject::connect(FAction, &QAction::triggered, FAction, [handler = std::move(handler)] { handler(); });
}

void TActionMenuItem::SetVisible(bool value) {
  if (FAction)
    FAction->setVisible(value);
}

void TActionMenuItem::SetEnabled(bool value) {
  if (FAction)
    FAction->setEnabled(value);
}

void TActionMenuItem::SetShortCutMode(TShortCutMode mode) {
  if (FAction)
    FAction->setProperty("shortCutMode", int(mode));
}
