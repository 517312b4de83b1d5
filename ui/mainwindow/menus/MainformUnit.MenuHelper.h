#pragma once
// The menu framework's binding of the main window's menus: one helper item per top menu binds
// that menu's QActions (found by object name under the main window) to the menu commands of
// the same class names and refreshes them; the menu helper holds the items by the name of the
// top menu they serve and refreshes a top menu before it opens.
//
// The main window binds its menus with two calls once its actions exist:
//   helper.Initialize(mainWindow);        // every item finds and binds its actions
//   helper.ConnectMenus(topMenuActions);  // "MenuFile", "MenuEdit", ... in menu-bar order
// after which opening any top menu (QMenu::aboutToShow) refreshes all of them, in that order.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "ui/mainwindow/menus/Velmira.MenuItem.Action.h"

#include <QList>
#include <QMetaObject>
#include <QString>

#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QObject;

class IMenuHelperItem {
public:
  virtual ~IMenuHelperItem() = default;
  // Binds the menu's items; called once. mainWindow owns the actions; null before it exists.
  virtual void Initialize(QObject* mainWindow) = 0;
  virtual void Update() = 0;
  // The object name of the top menu (or submenu) action served, such as "MenuFile".
  virtual QString Name() = 0;
};

class TMenuHelperItem : public IMenuHelperItem {
public:
  explicit TMenuHelperItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory);
  // Refreshes every bound command, in binding order.
  void Update() override;

  // A name no child of owner carries yet (compared without regard to case): name itself, or
  // name with "0" appended until it is free, with a warning.
  static QString UniqueName(const QObject* owner, const QString& name);
  // The action named name under mainWindow, or null.
  static QAction* FindItem(const QObject* mainWindow, const QString& name);
  // The item of the submenu named so under mainWindow, or null.
  static QAction* FindSubmenuItem(const QObject* mainWindow, const QString& name);

protected:
  // Binds menuItem to the command registered under className; with no command registered so,
  // the item is disabled. Commands are single instances: a class bound twice keeps its first
  // item, but is refreshed once per binding.
  void AddCommand(const QString& className, QAction* menuItem);
  // AddCommand for each pair of item name and class name under mainWindow, in order.
  void AddCommands(const QObject* mainWindow, std::initializer_list<std::pair<const char*, const char*>> bindings);

  std::shared_ptr<IMenuCommandFactory> FMenuCommandFactory;
  std::vector<std::shared_ptr<IMenuCommand>> FCommands;

private:
  std::vector<std::unique_ptr<TActionMenuItem>> FMenuItems;
};

// Raised when two helper items serve one menu name.
class EMenuHelperError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

class TMenuHelper {
public:
  using Inject = TInject<IMenuCommandStatus, TAll<IMenuHelperItem>>;
  TMenuHelper(std::shared_ptr<IMenuCommandStatus> menuStatus, std::vector<std::shared_ptr<IMenuHelperItem>> menuItems);
  ~TMenuHelper();
  TMenuHelper(const TMenuHelper&) = delete;
  TMenuHelper& operator=(const TMenuHelper&) = delete;

  void Initialize(QObject* mainWindow);
  // Refreshes the status once, then the helper items of those of the named menus they serve;
  // menus no item serves are passed over.
  void UpdateMenus(const QStringList& menuNames);
  // Refreshes the status once, then the helper item of the menu named so; an unknown name is
  // logged and nothing changes.
  void UpdateMenu(const QString& menuName);
  void UpdateMenu(const QAction* menuItem);
  void UpdateMenu(const QList<QAction*>& menuItems);
  // Refreshes all of topMenus, in order, whenever one of their menus is about to open.
  void ConnectMenus(const QList<QAction*>& topMenus);

private:
  // A top menu item met before, with the helper item its name led to (null when none serves
  // it). Menus are refreshed every time one opens, so their items are looked up by name only
  // once, and again after a rename; a destroyed item is forgotten.
  struct TResolvedMenu {
    const QAction* MenuItem;
    IMenuHelperItem* Item;
    QMetaObject::Connection Renamed;
    QMetaObject::Connection Destroyed;
  };
  IMenuHelperItem* Resolve(const QAction* menuItem);
  void Forget(const QAction* menuItem);

  std::shared_ptr<IMenuCommandStatus> FMenuStatus;
  std::map<QString, std::shared_ptr<IMenuHelperItem>> FItems;
  std::vector<QMetaObject::Connection> FConnections;
  std::vector<TResolvedMenu> FResolved;
};

void RegisterMenuHelperTypes();
