#pragma once
// File > Open Recent: one item per recent file, most recent first, above the separator and
// Clear Recent; a click opens the file, or reports it missing and drops it from the list.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.FileCommandParameters.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.MostRecentlyUsed.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"

#include <QPointer>

class QMenu;

class TMenuHelperFileMRUItem : public TMenuHelperItem {
public:
  using Inject =
      TInject<IMenuCommandFactory, ICommandFactory, IMostRecentlyUsed, ILocalization, IDialogs, IFileCommandParameters>;
  TMenuHelperFileMRUItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                         std::shared_ptr<ICommandFactory> commandFactory,
                         std::shared_ptr<IMostRecentlyUsed> mostRecentlyUsed, std::shared_ptr<ILocalization> localization,
                         std::shared_ptr<IDialogs> dialogs, std::shared_ptr<IFileCommandParameters> parameters);

  // Nothing without a main window; otherwise binds Clear Recent and fills the submenu.
  void Initialize(QObject* mainWindow) override;
  // Rebuilds the file items from the list.
  void Update() override;
  QString Name() override { return QStringLiteral("MenuOpenRecent"); }

private:
  void MenuMRUClick(int32_t tag);

  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IMostRecentlyUsed> FMostRecentlyUsed;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IFileCommandParameters> FParameters;
  QPointer<QMenu> FMenu;
};

void RegisterMenuHelperFileMRUItemTypes();
