#include "ui/controls/OVT.FMX.MenuItem.h"

#include "ui/controls/OVT.FMX.Framework.h"

#include <QMenu>

#include <algorithm>

TOVTMenuItem::TOVTMenuItem(QObject* parent) : QAction(parent) {
  InstallFrameworkHooks();
  connect(this, &QAction::triggered, this, &TOVTMenuItem::clicked);
}

TOVTMenuItem::TOVTMenuItem(const QString& caption, QObject* parent) : TOVTMenuItem(parent) { SetCaption(caption); }

void TOVTMenuItem::SetCaption(const QString& caption) { setText(FrameworkTranslate(caption)); }

void TOVTMenuItem::SetShortCutModeValue(int value) {
  if (value == static_cast<int>(TShortCutMode::Static) || value == static_cast<int>(TShortCutMode::Dynamic))
    FShortCutMode = static_cast<TShortCutMode>(value);
}

void TOVTMenuItem::DialogKey() {
  if (FOnDialogKey) {
    FOnDialogKey(this);
  }
}

bool TOVTMenuItem::OpensSubmenu() const {
  const QMenu* submenu = menu();
  if (submenu == nullptr || !isEnabled() || isSeparator()) {
    return false;
  }
  const QList<QAction*> items = submenu->actions();
  return std::any_of(items.begin(), items.end(), [](const QAction* a) { return a->isVisible(); });
}

void TOVTMenuItem::PressedToOpen() {
  if (OpensSubmenu()) {
    emit clicked();
  }
}
