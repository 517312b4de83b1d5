#pragma once
// The Document menu: colour mode, the plug-ins' adjustments, canvas transforms and crop. The
// mode items show the active document's mode checked.

#include "ui/mainwindow/menus/MainformUnit.MenuHelper.Plugin.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"

#include <QPointer>

class TMenuHelperDocumentItem : public TMenuHelperItem {
public:
  using Inject = TInject<IMenuCommandFactory, TMenuHelperPlugin, IMenuCommandStatus>;
  TMenuHelperDocumentItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                          std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin,
                          std::shared_ptr<IMenuCommandStatus> menuStatus);

  // Nothing without a main window.
  void Initialize(QObject* mainWindow) override;
  void Update() override;
  QString Name() override { return QStringLiteral("MenuDocument"); }

private:
  std::shared_ptr<TMenuHelperPlugin> FMenuHelperPlugin;
  std::shared_ptr<IMenuCommandStatus> FMenuStatus;
  QPointer<QAction> FMode;
  QPointer<QAction> FMode8Bits;
  QPointer<QAction> FMode16Bits;
  QPointer<QAction> FAdjustments;
  QPointer<QAction> FRotate;
};

// Registers the section and its menu commands.
void RegisterMenuHelperDocumentItemTypes();
