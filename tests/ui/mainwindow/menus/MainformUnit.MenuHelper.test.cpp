/*
 * Checks how menu helpers tie actions to commands by name, refresh them when a menu opens and run
 * them on a click. The test items and commands write their steps into one shared Journal, so a
 * test can compare the exact order of refreshes, updates and executions. Status counts its updates
 * and the caught log keeps warnings and errors. Initialize does the binding and has to come before
 * clicks or command updates; tests clear the Journal after it to see just the steps that follow.
 * The last test drives TActionMenuItem by itself.
 */
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"

#include "tests/ui/mainwindow/MainWindowTestKit.h"
#include "tests/ui/mainwindow/menus/MenuTestKit.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

// The name becomes both the caption and the object name, and the object name is what binding goes
// by. The owner deletes the action.
QAction* AddAction(QObject* owner, const QString& name) {
  auto* action = new QAction(name, owner);
  action->setObjectName(name);
  return action;
}

// Inheriting the log catcher means that lines are collected for the whole length of each test.
struct MenuHelper : testing::Test, TCaughtLog {
  // Each binding pairs an action's object name with the key of its command. All items made here
  // write to the same Journal.
  std::shared_ptr<IMenuHelperItem> Item(const QString& name, std::vector<std::pair<QString, QString>> bindings = {}) {
    return std::make_shared<TTestHelperItem>(Factory, name, std::move(bindings), Journal);
  }

  // Must stay declared before Factory, which is constructed with it and keeps writing to it.
  QStringList Journal;
  std::shared_ptr<TJournalFactory> Factory = std::make_shared<TJournalFactory>(Journal);
  std::shared_ptr<TCountingMenuStatus> Status = std::make_shared<TCountingMenuStatus>();
  QWidget Window;
};

} // namespace

TEST_F(MenuHelper, UniqueNameAppendsZerosToATakenName) {
  QObject owner;
  EXPECT_EQ(TMenuHelperItem::UniqueName(&owner, QStringLiteral("MenuMRU1")), QStringLiteral("MenuMRU1"));
  EXPECT_TRUE(Log->Lines.isEmpty());
  // Differs from the wanted name in case only and still counts as taken.
  AddAction(&owner, QStringLiteral("menumru1"));
  EXPECT_EQ(TMenuHelperItem::UniqueName(&owner, QStringLiteral("MenuMRU1")), QStringLiteral("MenuMRU10"));
  AddAction(&owner, QStringLiteral("MenuMRU10"));
  // Both MenuMRU1 and MenuMRU10 are taken now, so two zeros are added.
  EXPECT_EQ(TMenuHelperItem::UniqueName(&owner, QStringLiteral("MenuMRU1")), QStringLiteral("MenuMRU100"));
  // One warning for each call that met a taken name, not for each zero: the last call tried two
  // taken names and logged once.
  EXPECT_EQ(Log->Lines, QStringList(2, QStringLiteral("W {TMenuHelperItem} Name MenuMRU1 already exists")));
}

TEST_F(MenuHelper, ItemsAreBoundByNameAndRunTheirCommandsWhenClicked) {
  QAction* newItem = AddAction(&Window, QStringLiteral("MenuNewDocument"));
  QAction* closeItem = AddAction(&Window, QStringLiteral("MenuCloseDocument"));
  // Besides two complete pairs there is a command whose action does not exist and an action whose
  // command does not. Neither may disturb the others.
  TMenuHelper helper(Status, {Item(QStringLiteral("MenuFile"), {{QStringLiteral("MenuNewDocument"), QStringLiteral("TNew")},
                                                                {QStringLiteral("MenuCloseDocument"), QStringLiteral("TClose")},
                                                                {QStringLiteral("MenuMissing"), QStringLiteral("TGone")},
                                                                {QStringLiteral("MenuCloseDocument"), QStringLiteral("Unknown")}})});
  helper.Initialize(&Window);
  Factory->Commands[QStringLiteral("TClose")]->Enabled = false;
  Journal.clear();
  helper.UpdateMenu(QStringLiteral("MenuFile"));
  // The menu's item is refreshed first and its commands follow in binding order. TGone is updated
  // although no action has its name, and the unregistered key leaves no line.
  EXPECT_EQ(Journal, (QStringList{QStringLiteral("Refresh MenuFile"), QStringLiteral("Update New"),
                                  QStringLiteral("Update Close"), QStringLiteral("Update Gone")}));
  EXPECT_TRUE(newItem->isEnabled());
  EXPECT_FALSE(closeItem->isEnabled());
  // Status is updated once for the menu, not once for each command.
  EXPECT_EQ(Status->Updates, 1);
  Journal.clear();
  newItem->trigger();
  EXPECT_EQ(Journal, QStringList{QStringLiteral("Execute New")});
}

TEST_F(MenuHelper, AnItemWhoseCommandIsNotRegisteredIsDisabledAndRunsNothing) {
  QAction* gone = AddAction(&Window, QStringLiteral("MenuGone"));
  QAction* kept = AddAction(&Window, QStringLiteral("MenuKept"));
  TMenuHelper helper(Status, {Item(QStringLiteral("MenuFile"), {{QStringLiteral("MenuGone"), QStringLiteral("Gone")},
                                                                {QStringLiteral("MenuKept"), QStringLiteral("TKept")}})});
  helper.Initialize(&Window);
  // Checked before any UpdateMenu, so binding alone must disable an action that has no command.
  // The refresh below must not enable it again.
  EXPECT_FALSE(gone->isEnabled());
  EXPECT_TRUE(kept->isEnabled());
  helper.UpdateMenu(QStringLiteral("MenuFile"));
  EXPECT_FALSE(gone->isEnabled());
  Journal.clear();
  gone->trigger();
  EXPECT_TRUE(Journal.isEmpty());
}

TEST_F(MenuHelper, AClassBoundTwiceKeepsItsFirstItemAndRefreshesTwice) {
  QAction* first = AddAction(&Window, QStringLiteral("MenuSaveDocument"));
  QAction* second = AddAction(&Window, QStringLiteral("MenuSaveDocumentCopy"));
  TMenuHelper helper(Status, {Item(QStringLiteral("MenuFile"), {{QStringLiteral("MenuSaveDocument"), QStringLiteral("TSave")},
                                                                {QStringLiteral("MenuSaveDocumentCopy"), QStringLiteral("TSave")}})});
  helper.Initialize(&Window);
  Journal.clear();
  helper.UpdateMenu(QStringLiteral("MenuFile"));
  // The class has two bindings, so its command is updated twice.
  EXPECT_EQ(Journal, (QStringList{QStringLiteral("Refresh MenuFile"), QStringLiteral("Update Save"), QStringLiteral("Update Save")}));
  Journal.clear();
  // The click stays with the action bound first; the second action runs nothing.
  second->trigger();
  EXPECT_TRUE(Journal.isEmpty());
  first->trigger();
  EXPECT_EQ(Journal, QStringList{QStringLiteral("Execute Save")});
}

TEST_F(MenuHelper, UnknownMenusAreLoggedAndChangeNothing) {
  TMenuHelper helper(Status, {Item(QStringLiteral("MenuFile"))});
  // Without a window there is nothing to bind, yet the item is still initialized and notes that it
  // was alone.
  helper.Initialize(nullptr);
  EXPECT_EQ(Journal, QStringList{QStringLiteral("Initialize MenuFile alone")});
  Journal.clear();
  helper.UpdateMenu(QStringLiteral("MenuEdit"));
  EXPECT_TRUE(Journal.isEmpty());
  // The name is looked up before Status is touched, so an unknown menu costs no update.
  EXPECT_EQ(Status->Updates, 0);
  EXPECT_EQ(Log->Lines, QStringList{QStringLiteral("E {TMenuHelper} Unknown menu item to update: MenuEdit")});
}

TEST_F(MenuHelper, TwoItemsForOneMenuAreAConfigurationError) {
  // The constructor itself throws, so a helper with two items for one menu cannot come into being.
  EXPECT_THROW(TMenuHelper(Status, {Item(QStringLiteral("MenuFile")), Item(QStringLiteral("MenuFile"))}),
               EMenuHelperError);
}

TEST_F(MenuHelper, OpeningAnyTopMenuRefreshesThemAllInMenuBarOrder) {
  QList<QAction*> topMenus;
  std::vector<std::unique_ptr<QMenu>> menus;
  for (const char* name : {"MenuFile", "MenuEdit", "MenuHelp"}) {
    // The menus have no parent and are owned by the vector, and the actions in topMenus belong to
    // them.
    menus.push_back(std::make_unique<QMenu>());
    topMenus.append(menus.back()->menuAction());
    topMenus.back()->setObjectName(QString::fromLatin1(name));
  }
  // The items are passed with Help before File, while the Journal shows File first: the order
  // comes from topMenus.
  TMenuHelper helper(Status, {Item(QStringLiteral("MenuHelp")), Item(QStringLiteral("MenuFile"))});
  helper.ConnectMenus(topMenus);
  // The menu that opens has no helper item of its own. It is logged as unknown, and the other two
  // are refreshed all the same.
  emit menus[1]->aboutToShow();
  EXPECT_EQ(Journal, (QStringList{QStringLiteral("Refresh MenuFile"), QStringLiteral("Refresh MenuHelp")}));
  EXPECT_EQ(Status->Updates, 2);
  EXPECT_EQ(Log->Lines, QStringList{QStringLiteral("E {TMenuHelper} Unknown menu item to update: MenuEdit")});
}

// Top menu items are looked up by name once; a rename or a new item in place of a destroyed
// one must still reach the helper item of the name of the moment.
TEST_F(MenuHelper, ATopMenuIsRefreshedUnderTheNameItCarriesNow) {
  auto* top = AddAction(&Window, QStringLiteral("MenuFile"));
  TMenuHelper helper(Status, {Item(QStringLiteral("MenuFile")), Item(QStringLiteral("MenuHelp"))});
  helper.UpdateMenu(top);
  // The second call meets a name that was already looked up, before the rename puts that result to
  // the test.
  helper.UpdateMenu(top);
  top->setObjectName(QStringLiteral("MenuHelp"));
  helper.UpdateMenu(top);
  top->setObjectName(QStringLiteral("MenuGone"));
  helper.UpdateMenu(top);
  delete top;
  // Most likely in the memory of the one just destroyed.
  auto* again = AddAction(&Window, QStringLiteral("MenuHelp"));
  // If the new action took over the old address, a result remembered by address alone would still
  // say MenuGone.
  helper.UpdateMenu(again);
  EXPECT_EQ(Journal, (QStringList{QStringLiteral("Refresh MenuFile"), QStringLiteral("Refresh MenuFile"),
                                  QStringLiteral("Refresh MenuHelp"), QStringLiteral("Refresh MenuHelp")}));
  EXPECT_EQ(Log->Lines, QStringList{QStringLiteral("E {TMenuHelper} Unknown menu item to update: MenuGone")});
  // Five calls, of which the one under the unknown name does not update Status.
  EXPECT_EQ(Status->Updates, 4);
}

TEST(ActionMenuItem, DrivesItsActionUntilTheActionIsGone) {
  auto* action = new QAction();
  TActionMenuItem item(action);
  int clicks = 0;
  item.SetOnClick([&clicks] { ++clicks; });
  // A second handler replaces the first: one click gives 10, where keeping both would give 11.
  item.SetOnClick([&clicks] { clicks += 10; });
  action->trigger();
  EXPECT_EQ(clicks, 10);
  item.SetEnabled(false);
  item.SetVisible(false);
  EXPECT_FALSE(action->isEnabled());
  EXPECT_FALSE(action->isVisible());
  item.SetShortCutMode(TShortCutMode::Dynamic);
  EXPECT_EQ(action->property("shortCutMode").toInt(), 1);
  // The item does not own its action and may outlive it. The calls after this must do nothing, and
  // Action must return null instead of a dangling pointer.
  delete action;
  item.SetEnabled(true);
  item.SetShortCutMode(TShortCutMode::Static);
  EXPECT_EQ(item.Action(), nullptr);
}
