#pragma once
// The Help menu: the help and support pages, feedback, system information, About, the
// plug-ins' own Help entries and their About entries.

#include "ui/mainwindow/menus/MainformUnit.MenuHelper.Plugin.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"

#include <QPointer>

class TMenuHelperHelpItem : public TMenuHelperItem {
public:
  using Inject = TInject<IMenuCommandFactory, TMenuHelperPlugin, IMenuCommandStatus>;
  TMenuHelperHelpItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                      std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin, std::shared_ptr<IMenuCommandStatus> menuStatus);

  // Nothing without a main window.
  void Initialize(QObject* mainWindow) override;
  void Update() override;
  QString Name() override { return QStringLiteral("MenuHelp"); }

private:
  std::shared_ptr<TMenuHelperPlugin> FMenuHelperPlugin;
  std::shared_ptr<IMenuCommandStatus> FMenuStatus;
  QPointer<QAction> FAboutPlugins;
};

// Registers the section and its menu commands.
void RegisterMenuHelperHelpItemTypes();
