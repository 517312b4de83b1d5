#pragma once
// The File menu: binds its items to their menu commands and refreshes them when a menu opens.

#include "core/contracts/Velmira.Interfaces.MostRecentlyUsed.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.Plugin.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"

#include <QPointer>

class QMenu;

class TMenuHelperFileItem : public TMenuHelperItem {
public:
  using Inject = TInject<IMenuCommandFactory, IMenuCommandStatus, TMenuHelperPlugin, IMostRecentlyUsed>;
  TMenuHelperFileItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                      std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin,
                      std::shared_ptr<IMostRecentlyUsed> mostRecentlyUsed);

  // Nothing without a main window.
  void Initialize(QObject* mainWindow) override;
  // The bound commands, then Open Recent: enabled while the menus are unlocked and the list
  // holds a file; Import and Export while they hold an entry, Export only for a document
  // whose events are not protected.
  void Update() override;
  QString Name() override { return QStringLiteral("MenuFile"); }

private:
  std::shared_ptr<IMenuCommandStatus> FMenuStatus;
  std::shared_ptr<TMenuHelperPlugin> FMenuHelperPlugin;
  std::shared_ptr<IMostRecentlyUsed> FMostRecentlyUsed;
  QPointer<QMenu> FOpenRecent;
  QPointer<QMenu> FImport;
  QPointer<QMenu> FExport;
};

void RegisterMenuHelperFileItemTypes();
