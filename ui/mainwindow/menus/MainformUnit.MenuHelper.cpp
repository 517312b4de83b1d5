/*
 * Ties menu actions to commands and refreshes them when a top menu is about to open.
 * TMenuHelperItem gives the sections their shared part: finding actions by name, wrapping them for
 * commands and refreshing those commands. TMenuHelper maps menu names to sections, and on
 * aboutToShow it resolves an action to its section, refreshes the shared status and then the
 * section. The status must come first, because sections read it while updating.
 */
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

TMenuHelperItem::TMenuHelperItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory)
    : FMenuCommandFactory(std::move(menuCommandFactory)) {}

void TMenuHelperItem::Update() {
  for (const std::shared_ptr<IMenuCommand>& command : FCommands)
    command->Update();
}

void TMenuHelperItem::AddCommand(const QString& className, QAction* menuItem) {
  const std::shared_ptr<IMenuCommand> command = FMenuCommandFactory->Get(className);
  if (!command) {
    // Nothing would run: the item stays disabled until its command is registered.
    if (menuItem)
      menuItem->setEnabled(false);
    return;
  }
  if (menuItem) {
    // The command receives a raw pointer to this wrapper. Holding wrappers by unique_ptr keeps
    // their addresses unchanged when the vector grows.
    FMenuItems.push_back(std::make_unique<TActionMenuItem>(menuItem));
    command->Attach(FMenuItems.back().get());
  }
  // A command without a menu item is kept as well and is refreshed with the rest.
  FCommands.push_back(command);
}

namespace {

// Looks at direct children only, not at deeper descendants.
bool OwnsName(const QObject* owner, const QString& name) {
  for (const QObject* child : owner->children()) {
    if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

} // namespace

QString TMenuHelperItem::UniqueName(const QObject* owner, const QString& name) {
  if (!owner || !OwnsName(owner, name))
    return name;
  TLog<TMenuHelperItem>::Warning("Name %s already exists", name);
  // If "Item" and "Item0" are both taken, the result is "Item00".
  QString result = name + QLatin1Char('0');
  while (OwnsName(owner, result))
    result += QLatin1Char('0');
  return result;
}

// findChild searches the whole tree below mainWindow and matches case exactly, unlike UniqueName.
QAction* TMenuHelperItem::FindItem(const QObject* mainWindow, const QString& name) {
  return mainWindow ? mainWindow->findChild<QAction*>(name) : nullptr;
}

// The name is that of the QMenu itself; the action returned is the one that represents it in its
// parent menu.
QAction* TMenuHelperItem::FindSubmenuItem(const QObject* mainWindow, const QString& name) {
  const QMenu* menu = mainWindow ? mainWindow->findChild<QMenu*>(name) : nullptr;
  return menu ? menu->menuAction() : nullptr;
}

void TMenuHelperItem::AddCommands(const QObject* mainWindow,
                                  std::initializer_list<std::pair<const char*, const char*>> bindings) {
  for (const auto& [item, command] : bindings)
    AddCommand(QString::fromLatin1(command), FindItem(mainWindow, QString::fromLatin1(item)));
}

TMenuHelper::TMenuHelper(std::shared_ptr<IMenuCommandStatus> menuStatus,
                         std::vector<std::shared_ptr<IMenuHelperItem>> menuItems)
    : FMenuStatus(std::move(menuStatus)) {
  for (std::shared_ptr<IMenuHelperItem>& item : menuItems) {
    // The name is fetched before the item is moved into the map, and the error message still needs
    // it afterwards.
    const QString name = item->Name();
    if (!FItems.emplace(name, std::move(item)).second)
      throw EMenuHelperError(Format("Two menu helper items serve the menu %s", name));
  }
}

// The connected lambdas capture this, and the menus may outlive the helper, so every stored
// connection is cut here.
TMenuHelper::~TMenuHelper() {
  for (const QMetaObject::Connection& connection : FConnections)
    QObject::disconnect(connection);
  for (const TResolvedMenu& resolved : FResolved) {
    QObject::disconnect(resolved.Renamed);
    QObject::disconnect(resolved.Destroyed);
  }
}

// Sections are initialized in the map's name order, not in menu-bar order, so none may depend on
// another having gone first.
void TMenuHelper::Initialize(QObject* mainWindow) {
  for (const auto& [name, item] : FItems)
    item->Initialize(mainWindow);
}

void TMenuHelper::UpdateMenus(const QStringList& menuNames) {
  bool statusUpdated = false;
  for (const QString& name : menuNames) {
    const auto found = FItems.find(name);
    if (found == FItems.end())
      continue;
    // The status is refreshed at the first name that is served, so a list with no served name
    // leaves it untouched.
    if (!statusUpdated)
      FMenuStatus->Update();
    statusUpdated = true;
    found->second->Update();
  }
}

void TMenuHelper::UpdateMenu(const QString& menuName) {
  const auto found = FItems.find(menuName);
  if (found == FItems.end()) {
    TLog<TMenuHelper>::Error("Unknown menu item to update: %s", menuName);
    return;
  }
  FMenuStatus->Update();
  found->second->Update();
}

// Results are cached by the action's address, a null result included. A rename makes the cached
// answer stale, and a destroyed action's address may be reused by a new one, so both signals drop
// the entry.
IMenuHelperItem* TMenuHelper::Resolve(const QAction* menuItem) {
  for (const TResolvedMenu& resolved : FResolved) {
    if (resolved.MenuItem == menuItem)
      return resolved.Item;
  }
  const auto found = FItems.find(menuItem->objectName());
  TResolvedMenu resolved{menuItem, found == FItems.end() ? nullptr : found->second.get(), {}, {}};
  resolved.Renamed = QObject::connect(menuItem, &QObject::objectNameChanged, [this, menuItem] { Forget(menuItem); });
  resolved.Destroyed = QObject::connect(menuItem, &QObject::destroyed, [this, menuItem] { Forget(menuItem); });
  FResolved.push_back(std::move(resolved));
  return FResolved.back().Item;
}

void TMenuHelper::Forget(const QAction* menuItem) {
  for (auto it = FResolved.begin(); it != FResolved.end(); ++it) {
    if (it->MenuItem == menuItem) {
      QObject::disconnect(it->Renamed);
      QObject::disconnect(it->Destroyed);
      FResolved.erase(it);
      // The erase invalidates the iterator, so the loop must end here; Resolve stores one entry
      // per action.
      return;
    }
  }
}

void TMenuHelper::UpdateMenu(const QAction* menuItem) {
  if (!menuItem)
    return;
  IMenuHelperItem* item = Resolve(menuItem);
  if (!item) {
    TLog<TMenuHelper>::Error("Unknown menu item to update: %s", menuItem->objectName());
    return;
  }
  FMenuStatus->Update();
  item->Update();
}

// Unlike UpdateMenus, this refreshes the status once per served item.
void TMenuHelper::UpdateMenu(const QList<QAction*>& menuItems) {
  for (const QAction* item : menuItems)
    UpdateMenu(item);
}

void TMenuHelper::ConnectMenus(const QList<QAction*>& topMenus) {
  // Guarded pointers turn null when an action is destroyed, and UpdateMenu skips null.
  QList<QPointer<QAction>> guarded;
  for (QAction* action : topMenus)
    guarded.append(action);
  for (QAction* action : topMenus) {
    QMenu* menu = action ? action->menu() : nullptr;
    if (!menu)
      continue;
    // Opening any one menu refreshes the whole list: with three menus there are three connections,
    // and each runs three updates. An action without a menu gets no connection but is still
    // refreshed with the others. Calling this twice for the same menus would double the work.
    FConnections.push_back(QObject::connect(menu, &QMenu::aboutToShow, menu, [this, guarded] {
      for (const QPointer<QAction>& item : guarded)
        UpdateMenu(item.data());
    }));
  }
}

void RegisterMenuHelperTypes() {
  TTypesRegistry::Add<TMenuHelper, TMenuHelper>().AsSingleton();
}
