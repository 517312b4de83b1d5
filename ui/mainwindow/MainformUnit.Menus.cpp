#include "ui/mainwindow/MainformUnit.Menus.h"

#include "core/Core.TypesRegistry.h"

#include <QMenu>
#include <QMenuBar>

void TMainFormMenus::Initialize(QMenuBar& menuBar) { FMenuHelper->Initialize(menuBar.window()); }

void TMainFormMenus::UpdateMenu(const std::vector<QMenu*>& menus) {
  QStringList names;
  for (const QMenu* menu : menus) {
    if (menu)
      names.append(menu->objectName());
  }
  FMenuHelper->UpdateMenus(names);
}

void RegisterMainFormMenusTypes() { TTypesRegistry::Add<IMainFormMenuHelper, TMainFormMenus>().AsSingleton(); }
