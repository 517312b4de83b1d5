/*
 * Adds the plug-ins' Help and About entries to the Help menu, binds its fixed items to commands
 * and registers command classes for them. Initialize builds the entries and keeps the action of
 * the About submenu, whose state Update then sets after the base class has refreshed the bound
 * items. VelmiraWithUpdater is read in two places, for the visibility of the update item and for
 * the registration of its command, and both have to follow the same flag.
 */
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.HelpItem.h"

#include "core/Core.TypesRegistry.h"
#include "core/Velmira.UpdaterBuild.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.About.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.CheckForUpdates.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.GetSupport.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.OnlineHelp.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SystemInformation.h"

#include <QAction>
#include <QMenu>

TMenuHelperHelpItem::TMenuHelperHelpItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                                         std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin,
                                         std::shared_ptr<IMenuCommandStatus> menuStatus)
    : TMenuHelperItem(std::move(menuCommandFactory)), FMenuHelperPlugin(std::move(menuHelperPlugin)),
      FMenuStatus(std::move(menuStatus)) {}

void TMenuHelperHelpItem::Initialize(QObject* mainWindow) {
  if (!mainWindow)
    return;
  FMenuHelperPlugin->BuildEntries(FindSubmenuItem(mainWindow, QStringLiteral("MenuHelp")), TPluginMenuPath::Help, {});
  // The same action serves twice: the About entries are built on it now, and Update later asks its
  // menu whether it has any.
  FAboutPlugins = FindSubmenuItem(mainWindow, QStringLiteral("MenuHelpAboutPlugins"));
  FMenuHelperPlugin->BuildAboutEntries(FAboutPlugins);
  // The update item is hidden, not removed, when the program is built without the updater.
  if (!VelmiraWithUpdater)
    if (QAction* check = mainWindow->findChild<QAction*>(QStringLiteral("MenuHelpCheckForUpdates")))
      check->setVisible(false);
  AddCommands(mainWindow, {
                              {"MenuHelpOnlineHelp", "TOnlineHelpCommand"},
                              {"MenuHelpSupport", "TGetSupportCommand"},
                              {"MenuHelpSystemInformation", "TSystemInformationCommand"},
                              {"MenuHelpAbout", "TAboutCommand"},
                              {"MenuHelpCheckForUpdates", "TCheckForUpdatesCommand"},
                              {"MenuHelpSendFeedback", "TSendFeedbackCommand"},
                          });
}

void TMenuHelperHelpItem::Update() {
  TMenuHelperItem::Update();
  const bool unlocked = FMenuStatus->IsUnlocked();
  // The kept action must be one that stands for a submenu, as menu() is used directly. isEmpty()
  // looks at visible actions only.
  if (FAboutPlugins)
    FAboutPlugins->setEnabled(unlocked && !FAboutPlugins->menu()->isEmpty());
  // Help entries do not depend on a document, hence the constant true; only the menu lock varies.
  FMenuHelperPlugin->UpdateEntries(TPluginMenuPath::Help, !unlocked, true, {});
}

void RegisterMenuHelperHelpItemTypes() {
  TTypesRegistry::Add<IMenuHelperItem, TMenuHelperHelpItem>(QStringLiteral("TMenuHelperHelpItem")).AsSingleton();
  RegisterOnlineHelpMenuCommand();
  RegisterGetSupportMenuCommand();
  RegisterSystemInformationMenuCommand();
  RegisterAboutMenuCommand();
  // Goes with the hidden item in Initialize: without the updater the item does not show and its
  // command is not registered.
  if (VelmiraWithUpdater)
    RegisterCheckForUpdatesMenuCommand();
}
