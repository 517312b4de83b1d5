#pragma once
// The View menu: zoom, the grid, perspective grid, guides and impasto lighting shown or hidden,
// snapping and the guides. The four show/hide items name what they would do, and Snap and
// Lock Guides show their state checked.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.Plugin.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"

#include <QPointer>

class TMenuHelperViewItem : public TMenuHelperItem {
public:
  using Inject = TInject<IMenuCommandFactory, TMenuHelperPlugin, IMenuCommandStatus, ILocalization, IPreferences>;
  TMenuHelperViewItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                      std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin, std::shared_ptr<IMenuCommandStatus> menuStatus,
                      std::shared_ptr<ILocalization> localization, std::shared_ptr<IPreferences> preferences);

  // Nothing without a main window.
  void Initialize(QObject* mainWindow) override;
  void Update() override;
  QString Name() override { return QStringLiteral("MenuView"); }

private:
  void SetCaption(QAction* item, bool shown, const char* hide, const char* show);

  std::shared_ptr<TMenuHelperPlugin> FMenuHelperPlugin;
  std::shared_ptr<IMenuCommandStatus> FMenuStatus;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPreferences> FPreferences;
  QPointer<QAction> FGrid;
  QPointer<QAction> FPerspectiveGrid;
  QPointer<QAction> FGuides;
  QPointer<QAction> FImpasto;
  QPointer<QAction> FSnap;
  QPointer<QAction> FLockGuides;
};

// Registers the section and its menu commands.
void RegisterMenuHelperViewItemTypes();
