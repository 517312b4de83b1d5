#pragma once
// The main window's menus as the menu helper serves them: the items of the window that holds
// the menu bar are bound once, and opening a menu refreshes those of its menus a helper item
// serves, by the menu's name. A top menu without an item whose command is registered is
// disabled when the items are bound.

#include "core/Core.Container.h"
#include "ui/mainwindow/MainformUnit.Services.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"

#include <memory>

class TMainFormMenus : public IMainFormMenuHelper {
public:
  using Inject = TInject<TMenuHelper>;
  explicit TMainFormMenus(std::shared_ptr<TMenuHelper> menuHelper) : FMenuHelper(std::move(menuHelper)) {}

  void Initialize(QMenuBar& menuBar) override;
  void UpdateMenu(const std::vector<QMenu*>& menus) override;

private:
  std::shared_ptr<TMenuHelper> FMenuHelper;
};

void RegisterMainFormMenusTypes();
