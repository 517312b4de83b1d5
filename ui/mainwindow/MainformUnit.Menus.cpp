#include "ui/mainwindow/MainformUnit.Menus.h"

#include "core/Core.TypesRegistry.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// Whether the menu holds an item that can run something. Right after binding, the only
// disabled items are those whose menu command is not registered.
bool HasUsableItem(const QMenu& menu) {
  for (const QAction* item : menu.actions()) {
    if (item->isSeparator() || !item->isEnabled())
      continue;
    if (!item->menu() || HasUsableItem(*item->menu()))
      return true;
  }
  return false;
}

} // namespace

void TMainFormMenus::Initialize(QMenuBar& menuBar) {
  FMenuHelper->Initialize(menuBar.window());
  // A top menu that would open empty, or only on items that run nothing, cannot be opened.
  for (QAction* topMenu : menuBar.actions())
    if (const QMenu* menu = topMenu->menu())
      topMenu->setEnabled(HasUsableItem(*menu));
}

void TMainFormMenus::UpdateMenu(const std::vector<QMenu*>& menus) {
  QStringList names;
  for (const QMenu* menu : menus) {
    if (menu)
      names.append(menu->objectName());
  }
  FMenuHelper->UpdateMenus(names);
}

void RegisterMainFormMenusTypes() { TTypesRegistry::Add<IMainFormMenuHelper, TMainFormMenus>().AsSingleton(); }
