/*
 * Walks from the application's top-level widgets to the main window, its menu bar and the items in
 * its menus. Windows, bar and fallback item are found by object name, so renaming one of those
 * objects breaks the lookup.
 */
#include "ui/palettes/custom/CustomFrameUnit.MainMenu.h"

#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "core/contracts/Velmira.Interfaces.MenuItem.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {
// An action with a submenu is searched but is not itself a candidate; a submenu without a match
// lets the search go on with the next action.
QAction* FindInActions(const QList<QAction*>& actions, TKeyboardShortcutId id) {
  for (QAction* action : actions) {
    if (QMenu* menu = action->menu()) {
      if (QAction* found = FindInActions(menu->actions(), id))
        return found;
    } else if (!action->isSeparator() && IsDynamicMenuItem(*action) &&
               GetMenuShortcutId(action->objectName()) == id) {
      return action;
    }
  }
  return nullptr;
}
} // namespace

QWidget* CustomPaletteMainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("MainForm"))
      return widget;
  }
  return nullptr;
}

QMenuBar* CustomPaletteMenuBar() {
  QWidget* mainWindow = CustomPaletteMainWindow();
  return mainWindow ? mainWindow->findChild<QMenuBar*>(QStringLiteral("MenuBar")) : nullptr;
}

bool IsDynamicMenuItem(const QAction& item) {
  // An item without the property yields an invalid variant, whose toInt() is 0, so validity is
  // tested before the number is compared.
  const QVariant mode = item.property("shortCutMode");
  return mode.isValid() && mode.toInt() == int(TShortCutMode::Dynamic);
}

QAction* FindCustomPaletteMenuItem(QMenuBar& menuBar, TKeyboardShortcutId id) {
  return FindInActions(menuBar.actions(), id);
}

QAction* CustomPaletteMenuItem(QMenuBar& menuBar, TKeyboardShortcutId id) {
  if (QAction* found = FindCustomPaletteMenuItem(menuBar, id))
    return found;
  // Still null when the menu bar has no such action, so callers must check.
  return menuBar.findChild<QAction*>(QStringLiteral("MenuNewDocument"));
}

void RefreshCustomPaletteMenus(QMenuBar& menuBar) {
  for (QAction* action : menuBar.actions()) {
    if (QMenu* menu = action->menu()) {
      emit menu->aboutToShow();
      return;
    }
  }
}
