#pragma once
// The Layer menu: new layers, conversion between background and layer, stacking, merging and
// flipping. Two captions follow the active layer: the conversion item names its direction and
// Merge Down reads Merge Layer Group on a group.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.Plugin.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"

#include <QPointer>

class TMenuHelperLayerItem : public TMenuHelperItem {
public:
  using Inject = TInject<IMenuCommandFactory, TMenuHelperPlugin, IMenuCommandStatus, ILocalization>;
  TMenuHelperLayerItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                       std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin,
                       std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ILocalization> localization);

  // Nothing without a main window.
  void Initialize(QObject* mainWindow) override;
  void Update() override;
  QString Name() override { return QStringLiteral("MenuLayer"); }

private:
  QString Translate(const char* text) const;

  std::shared_ptr<TMenuHelperPlugin> FMenuHelperPlugin;
  std::shared_ptr<IMenuCommandStatus> FMenuStatus;
  std::shared_ptr<ILocalization> FLocalization;
  QPointer<QAction> FNew;
  QPointer<QAction> FTransform;
  QPointer<QAction> FFreeTransform;
  QPointer<QAction> FFromBackground;
  QPointer<QAction> FMergeDown;
};

// Registers the section and its menu commands.
void RegisterMenuHelperLayerItemTypes();
