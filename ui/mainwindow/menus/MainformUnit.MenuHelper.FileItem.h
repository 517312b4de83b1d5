#pragma once
// The File menu: binds its items to their menu commands and refreshes them when a menu opens.

#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"

class TMenuHelperFileItem : public TMenuHelperItem {
public:
  using Inject = TInject<IMenuCommandFactory>;
  explicit TMenuHelperFileItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory);

  // Nothing without a main window.
  void Initialize(QObject* mainWindow) override;
  QString Name() override { return QStringLiteral("MenuFile"); }
};

void RegisterMenuHelperFileItemTypes();
