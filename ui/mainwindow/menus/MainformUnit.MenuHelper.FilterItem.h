#pragma once
// The Filter menu: every filter plug-in, by its path or in its category submenu, and "Last
// Filter", which repeats the last filter run from this menu and shows its caption.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.Plugin.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"

#include <QPointer>

class TMenuHelperFilterItem : public TMenuHelperItem {
public:
  using Inject = TInject<IMenuCommandFactory, TMenuHelperPlugin, IMenuCommandStatus, ILocalization>;
  TMenuHelperFilterItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                        std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin,
                        std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ILocalization> localization);

  // Nothing without a main window.
  void Initialize(QObject* mainWindow) override;
  void Update() override;
  QString Name() override { return QStringLiteral("MenuFilter"); }

  // A filter's caption as "Last Filter" shows it: without the trailing dots and blanks.
  static QString LastFilterCaption(const QString& caption);

private:
  std::shared_ptr<TMenuHelperPlugin> FMenuHelperPlugin;
  std::shared_ptr<IMenuCommandStatus> FMenuStatus;
  std::shared_ptr<ILocalization> FLocalization;
  QPointer<QAction> FLastFilter;
};

void RegisterMenuHelperFilterItemTypes();
