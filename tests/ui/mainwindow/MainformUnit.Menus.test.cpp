/*
 * Checks that a top menu is disabled when nothing in it, submenus included, can run. A test first
 * adds menus and binds items to command names, then calls Initialize, which hands the bindings to
 * a menu helper and lets TMainFormMenus go through the menu bar.
 */
#include "ui/mainwindow/MainformUnit.Menus.h"

#include "tests/ui/mainwindow/MainWindowTestKit.h"
#include "tests/ui/mainwindow/menus/MenuTestKit.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// A main window whose menu bar holds one top menu per case; the helper item binds the items
// named "Item..." to the command named after the item (registered when it starts with "T").
struct MainFormMenus : testing::Test, TCaughtLog {
  QMenu* AddMenu(const char* name) {
    QMenu* menu = Window.menuBar()->addMenu(QString::fromLatin1(name));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
  }
  // Adds the item and notes its command. The object name is what the bindings refer to and what
  // the test later finds the action by.
  void Bind(QMenu& menu, const char* item, const char* command) {
    menu.addAction(QString::fromLatin1(item))->setObjectName(QString::fromLatin1(item));
    Bindings.emplace_back(QString::fromLatin1(item), QString::fromLatin1(command));
  }
  // Comes after the menus are filled, because the bindings are handed over and the menu states
  // worked out here.
  void Initialize() {
    auto item = std::make_shared<TTestHelperItem>(Factory, QStringLiteral("MenuAll"), Bindings, Journal);
    Menus = std::make_unique<TMainFormMenus>(std::make_shared<TMenuHelper>(Status, std::vector<std::shared_ptr<IMenuHelperItem>>{item}));
    Menus->Initialize(*Window.menuBar());
  }

  QMainWindow Window;
  // Must be declared before Factory, whose initialiser already uses it.
  QStringList Journal;
  std::vector<std::pair<QString, QString>> Bindings;
  std::shared_ptr<TJournalFactory> Factory = std::make_shared<TJournalFactory>(Journal);
  std::shared_ptr<TCountingMenuStatus> Status = std::make_shared<TCountingMenuStatus>();
  std::unique_ptr<TMainFormMenus> Menus;
};

} // namespace

TEST_F(MainFormMenus, ATopMenuWithoutAnItemThatRunsSomethingIsDisabled) {
  QMenu* empty = AddMenu("MenuEmpty");
  QMenu* separators = AddMenu("MenuSeparators");
  separators->addSeparator();
  // Neither command name starts with "T", so both are unregistered, and the separator between them
  // must not count as something to run.
  QMenu* unregistered = AddMenu("MenuUnregistered");
  Bind(*unregistered, "ItemGone", "Gone");
  unregistered->addSeparator();
  Bind(*unregistered, "ItemLost", "Lost");
  // A submenu is not enough by itself: its one item has no registered command, so the top menu is
  // disabled as well.
  QMenu* nested = AddMenu("MenuNested");
  QMenu* sub = nested->addMenu(QStringLiteral("Sub"));
  Bind(*sub, "ItemDeep", "Deep");
  QMenu* mixed = AddMenu("MenuMixed");
  // One item that runs keeps the menu enabled, whatever its neighbour does.
  Bind(*mixed, "ItemMissing", "Missing");
  Bind(*mixed, "ItemRuns", "TRuns");
  QMenu* deepRuns = AddMenu("MenuDeepRuns");
  Bind(*deepRuns->addMenu(QStringLiteral("Sub")), "ItemDeepRuns", "TDeepRuns");
  // An item no helper binds belongs to whoever made it, and counts as one that runs.
  QMenu* plain = AddMenu("MenuPlain");
  plain->addAction(QStringLiteral("Plain"));
  Initialize();

  struct TCase {
    QMenu* Menu;
    bool Enabled;
  };
  const TCase cases[] = {{empty, false},  {separators, false}, {unregistered, false}, {nested, false},
                         {mixed, true},   {deepRuns, true},    {plain, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Menu->objectName().toStdString());
    EXPECT_EQ(c.Menu->menuAction()->isEnabled(), c.Enabled);
  }
  // The items are judged one by one too: in the enabled menu, the one without a command is still
  // disabled.
  EXPECT_FALSE(Window.findChild<QAction*>(QStringLiteral("ItemMissing"))->isEnabled());
  EXPECT_TRUE(Window.findChild<QAction*>(QStringLiteral("ItemRuns"))->isEnabled());
}
