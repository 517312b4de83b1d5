#pragma once
// The Select menu: making, dropping, inverting and growing the selection, and room for the
// plug-ins' selection entries.

#include "ui/mainwindow/menus/MainformUnit.MenuHelper.Plugin.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"

class TMenuHelperSelectItem : public TMenuHelperItem {
public:
  using Inject = TInject<IMenuCommandFactory, TMenuHelperPlugin, IMenuCommandStatus>;
  TMenuHelperSelectItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                        std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin,
                        std::shared_ptr<IMenuCommandStatus> menuStatus);

  // Nothing without a main window.
  void Initialize(QObject* mainWindow) override;
  void Update() override;
  QString Name() override { return QStringLiteral("MenuSelect"); }

private:
  std::shared_ptr<TMenuHelperPlugin> FMenuHelperPlugin;
  std::shared_ptr<IMenuCommandStatus> FMenuStatus;
};

// Registers the section and its menu commands.
void RegisterMenuHelperSelectItemTypes();
