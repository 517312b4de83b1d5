#pragma once
// The Edit menu: binds its items to their menu commands and, each time a menu opens, refreshes
// them, the Purge and Presets submenus and the Undo and Redo captions, which name the history
// step they would take.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.Plugin.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"

#include <QPointer>

class QAction;

class TMenuHelperEditItem : public TMenuHelperItem {
public:
  using Inject = TInject<IMenuCommandFactory, TMenuHelperPlugin, IMenuCommandStatus, ILocalization>;
  TMenuHelperEditItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                      std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin, std::shared_ptr<IMenuCommandStatus> menuStatus,
                      std::shared_ptr<ILocalization> localization);

  // Nothing without a main window.
  void Initialize(QObject* mainWindow) override;
  void Update() override;
  QString Name() override { return QStringLiteral("MenuEdit"); }

  // "Undo: %s" with the caption of the current history entry while there is one to undo,
  // "Undo" otherwise; the same for Redo and the entry after it. Translated before the step's
  // caption goes in.
  static QString UndoCaption(IMenuCommandStatus& status, const ILocalization* localization);
  static QString RedoCaption(IMenuCommandStatus& status, const ILocalization* localization);

private:
  std::shared_ptr<TMenuHelperPlugin> FMenuHelperPlugin;
  std::shared_ptr<IMenuCommandStatus> FMenuStatus;
  std::shared_ptr<ILocalization> FLocalization;
  QPointer<QAction> FUndo;
  QPointer<QAction> FRedo;
  QPointer<QAction> FPurge;
  QPointer<QAction> FPurgeAll;
  QPointer<QAction> FPresets;
};

void RegisterMenuHelperEditItemTypes();
