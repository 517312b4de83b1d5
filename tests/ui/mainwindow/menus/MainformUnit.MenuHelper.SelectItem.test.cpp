// The Select and Filter menus over real documents: which items a selection enables, and when
// "Last Filter" may repeat the last filter and how it reads.

#include "ui/mainwindow/menus/MainformUnit.MenuHelper.SelectItem.h"

#include "tests/ui/mainwindow/menus/MenuDocumentKit.h"
#include "ui/mainwindow/MainformUnit.MenuTree.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.FilterItem.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Deselect.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SelectAll.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SelectGrow.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SelectInverse.h"

#include <QWidget>

namespace {

using namespace MenuCommands;
using L = TMenuKitLayer;

// A host whose one filter, Invert, works on 8-bit layers only.
class TInvertHost : public TFormatsPluginHost {
public:
  // The path "Adjust" makes a custom category in the Filter menu, and the trailing dots of the
  // caption let a later test see them removed in "Last Filter".
  TInvertHost() {
    TPluginEntries entries = FilterPluginEntries(QStringLiteral("Adjust"), QStringLiteral("Invert..."));
    auto item = std::make_unique<TPluginRegistryItem>("invert", TPluginEntryPoint{}, TPluginKind::Filter,
                                                      TPluginProperties{}, TPluginSelectors{},
                                                      TPluginColorModes{TPluginColorMode::RGBA8}, TPluginFeatures{},
                                                      entries);
    GetInterface()->Registry().Add(item);
  }
  bool IsSupported(const QByteArray&) override { return true; }
};

struct SelectAndFilterMenus : MenuDocumentTest {
  void SetUp() override {
    MenuDocumentTest::SetUp();
    // The window is the parent of each menu, so it deletes them and Item can find every action by
    // name from the window down.
    for (QMenu*& menu : Menus)
      menu = new QMenu(&Window);
    // Gives this menu the object name under which a successful run counts as the last filter.
    Menus[5]->setObjectName(QStringLiteral("MenuFilter"));
    CreateMenuTree(Menus);
  }
  void TearDown() override {
    // The plug-in helper is released before the base class takes down what the helper was built
    // over.
    Plugins.reset();
    MenuDocumentTest::TearDown();
  }
  QAction* Item(const char* name) { return Window.findChild<QAction*>(QString::fromLatin1(name)); }

  QWidget Window;
  std::array<QMenu*, 9> Menus{};
  // The factory, documents and other fakes come from the base class and are therefore constructed
  // before this initializer uses them.
  std::shared_ptr<TMenuHelperPlugin> Plugins = std::make_shared<TMenuHelperPlugin>(
      Factory, std::make_shared<TInvertHost>(), std::make_shared<TPluginMenuItems>(), Documents, Localization, Dialogs,
      Status);
};

TEST_F(SelectAndFilterMenus, SelectItemsFollowTheSelection) {
  TSelectAllCommand all{Status, Factory};
  TDeselectCommand deselect{Status, Factory};
  TSelectInverseCommand inverse{Status, Factory};
  TSelectGrowCommand grow{Status, Factory};
  // Select All and the other three are never enabled together: it needs a document without a
  // selection, they need one with a selection. Layer kind, 16 bits and protection make no
  // difference, and blocking turns all four off.
  const struct {
    const char* Name;
    TMenuKitDocument Document;
    bool Blocked;
    bool All, Others;
  } cases[] = {
      {"no document", {}, false, false, false},
      {"no selection", {L::Pixel}, false, true, false},
      {"selection", {L::Pixel, true}, false, false, true},
      {"selection on a group", {L::Group, true}, false, false, true},
      {"selection, 16 bits, protected", {L::Text, true, true, true}, false, false, true},
      {"menus blocked", {L::Pixel, true}, true, false, false},
      {"menus blocked, no selection", {L::Pixel}, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Open(c.Document);
    Interaction->Blocked = c.Blocked;
    EXPECT_EQ(Enabled(all), c.All);
    EXPECT_EQ(Enabled(deselect), c.Others);
    EXPECT_EQ(Enabled(inverse), c.Others);
    EXPECT_EQ(Enabled(grow), c.Others);
  }
  Open({L::Pixel});
  EXPECT_EQ(Runs(all), QStringList{QStringLiteral("SelectAll")});
  Open({L::Pixel, true});
  EXPECT_EQ(Runs(deselect), QStringList{QStringLiteral("Deselect")});
  EXPECT_EQ(Runs(inverse), QStringList{QStringLiteral("SelectInverse")});
  EXPECT_EQ(Runs(grow), QStringList{QStringLiteral("GrowSelection")});
}

TEST_F(SelectAndFilterMenus, NoSelectionEntriesHideTheirSeparatorOnly) {
  // The command factory is empty, so this shows the section with no commands registered. The only
  // plug-in has a custom filter path and adds nothing to the Select menu.
  TMenuHelperSelectItem section(std::make_shared<TMapMenuCommandFactory>(), Plugins, Status);
  section.Initialize(&Window);
  EXPECT_FALSE(Item("MenuSeparator26")->isVisible());
  EXPECT_TRUE(Item("MenuSeparator27")->isVisible());
  // Unregistered dialogs leave their items disabled.
  EXPECT_FALSE(Item("MenuSelectFeather")->isEnabled());
}

TEST_F(SelectAndFilterMenus, LastFilterRepeatsWhatMayRunOnTheLayer) {
  TMenuHelperFilterItem section(std::make_shared<TMapMenuCommandFactory>(), Plugins, Status, Localization);
  section.Initialize(&Window);
  // Invert lives in a category submenu, so its presence keeps neither of these two separators
  // visible.
  EXPECT_FALSE(Item("MenuSeparator30")->isVisible());
  EXPECT_FALSE(Item("MenuSeparator31")->isVisible());
  EXPECT_TRUE(Item("MenuSeparator32")->isVisible());
  QAction* invert = Window.findChild<QAction*>(QStringLiteral("MenuPlugin") + PluginMenuKey(QStringLiteral("invert")));
  ASSERT_NE(invert, nullptr);
  QAction* last = Item("MenuFilterLastFilter");
  // Status is brought up to date before the section that was built on it. Opening a document alone
  // does not refresh the items in this test.
  const auto refresh = [&] {
    Status->Update();
    section.Update();
  };
  Open({L::Pixel});
  refresh();
  EXPECT_EQ(last->text(), QStringLiteral("Last Filter"));
  EXPECT_FALSE(last->isEnabled());
  EXPECT_TRUE(invert->isEnabled());

  // Makes the factory report success for the run, which is what lets Invert become the last
  // filter.
  Factory->Answer = true;
  invert->trigger();
  ASSERT_EQ(Factory->Calls.size(), 1u);
  refresh();
  // The item now shows the filter's caption "Invert..." without its dots.
  EXPECT_EQ(last->text(), QStringLiteral("Invert"));
  EXPECT_TRUE(last->isEnabled());

  // The remembered filter survives the rows; only its permission to run changes. The 16-bit row
  // fails because Invert takes RGBA8 alone. "Last Filter" and the filter's own entry must agree in
  // each row, so both are compared with the same value.
  const struct {
    const char* Name;
    TMenuKitDocument Document;
    bool Blocked;
    bool Enabled;
  } cases[] = {
      {"visible 8-bit pixel layer", {L::Pixel}, false, true},
      {"16-bit layer the filter cannot take", {L::Pixel, false, false, true}, false, false},
      {"group layer", {L::Group}, false, false},
      {"hidden layer", {L::Pixel, false, false, false, true}, false, false},
      {"empty text layer", {L::Text}, false, false},
      {"menus blocked", {L::Pixel}, true, false},
      {"no document", {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Open(c.Document);
    Interaction->Blocked = c.Blocked;
    refresh();
    EXPECT_EQ(last->isEnabled(), c.Enabled);
    EXPECT_EQ(invert->isEnabled(), c.Enabled);
  }

  // A repeat that fails clears it.
  Open({L::Pixel});
  // The last row left the item disabled, so it is refreshed over a usable layer before it is
  // triggered.
  refresh();
  Factory->Answer = false;
  last->trigger();
  EXPECT_EQ(Factory->Calls.size(), 1u);
  refresh();
  // With the filter forgotten, the item returns to its own caption and stays disabled although the
  // open layer could take Invert.
  EXPECT_EQ(last->text(), QStringLiteral("Last Filter"));
  EXPECT_FALSE(last->isEnabled());
}

} // namespace
