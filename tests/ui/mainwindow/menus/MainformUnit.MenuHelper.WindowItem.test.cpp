// The Window menu: one item per palette that shows or hides it, the open documents, the saved
// layouts that put the palettes back, saving and deleting layouts, and the tile arrangements.

#include "ui/mainwindow/menus/MainformUnit.MenuHelper.WindowItem.h"

#include "core/Core.Translation.Hash.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/ui/mainwindow/menus/MenuDocumentKit.h"
#include "tests/ui/mainwindow/menus/MenuPalettesKit.h"
#include "ui/mainwindow/MainformUnit.MenuTree.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.CloseAllDocuments.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.DeleteLayout.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SaveLayout.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QWidget>

namespace {

using namespace MenuCommands;
using L = TMenuKitLayer;

// A layout the palettes accept. It names the layers palette alone, so applying it shows layers and
// hides colors.
const TSessionValues Sound{{QStringLiteral("layers"), QStringLiteral("ok")}};

// Fixture for the Window menu with three palettes ready. The section is built by Make instead of
// SetUp, so that a test can add palettes or change services first.
struct WindowMenu : MenuDocumentTest {
  void SetUp() override {
    MenuDocumentTest::SetUp();
    for (QMenu*& menu : Menus)
      menu = new QMenu(&Window);
    Menus[7]->setObjectName(QStringLiteral("MenuWindow"));
    CreateMenuTree(Menus);
    Palettes->AddPalette(QStringLiteral("layers"), QStringLiteral("Layers"));
    Palettes->AddPalette(QStringLiteral("colors"), QStringLiteral("Colors"));
    // Has its own key but repeats the title Colors, to show that item names do not depend on
    // titles.
    Palettes->AddPalette(QStringLiteral("twin"), QStringLiteral("Colors"));
  }
  void TearDown() override {
    // The section goes first, while the window, the menus and the base fixture's services it was
    // given still exist.
    Section.reset();
    MenuDocumentTest::TearDown();
  }
  TMenuHelperWindowItem& Make() {
    // The section gets an empty command factory. Saving, deleting and closing are tested further
    // down on commands built directly.
    Section = std::make_unique<TMenuHelperWindowItem>(std::make_shared<TMapMenuCommandFactory>(), Status, Palettes,
                                                      Localization, Layouts, Messenger, Factory, Documents);
    Section->Initialize(&Window);
    Refresh();
    return *Section;
  }
  void Refresh() {
    // Status takes in the current state first, and the section then updates its items.
    Status->Update();
    Section->Update();
  }
  // The Window menu's palette items, in order.
  QList<QAction*> PaletteItems() {
    QList<QAction*> result;
    // Only direct entries of the menu are visited. That matters because the layout items, found in
    // the arrange submenu, have names beginning with the same prefix.
    for (QAction* item : Menus[7]->actions()) {
      if (item->objectName().startsWith(QLatin1String("MenuWindowPalette")))
        result.append(item);
    }
    return result;
  }
  QAction* Item(const char* name) { return Window.findChild<QAction*>(QString::fromLatin1(name)); }
  QMenu* Arrange() { return Window.findChild<QMenu*>(QStringLiteral("MenuWindowArrangePalettes")); }

  QWidget Window;
  std::array<QMenu*, 9> Menus{};
  std::shared_ptr<TMenuKitPalettes> Palettes = std::make_shared<TMenuKitPalettes>();
  std::shared_ptr<TMenuKitLayouts> Layouts = std::make_shared<TMenuKitLayouts>();
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::unique_ptr<TMenuHelperWindowItem> Section;
};

TEST_F(WindowMenu, EachPaletteHasAnItemThatShowsOrHidesIt) {
  Make();
  // The pointers are kept over several refreshes below, so a refresh has to update palette items
  // in place and not replace them.
  QList<QAction*> items = PaletteItems();
  ASSERT_EQ(items.size(), 3);
  // Palettes start out visible, hence Hide. The object name is the prefix followed by the
  // palette's key.
  EXPECT_EQ(items[0]->text(), QStringLiteral("Hide Layers"));
  EXPECT_EQ(items[0]->objectName(), QStringLiteral("MenuWindowPalettelayers"));
  // Two palettes with one title keep their own names.
  EXPECT_NE(items[1]->objectName(), items[2]->objectName());
  items[0]->trigger();
  EXPECT_FALSE(Palettes->GetVisible(QStringLiteral("layers")));
  Refresh();
  EXPECT_EQ(items[0]->text(), QStringLiteral("Show Layers"));
  items[0]->trigger();
  EXPECT_TRUE(Palettes->GetVisible(QStringLiteral("layers")));

  // A palette gone while listed.
  Palettes->Remove(QStringLiteral("colors"));
  // No count message is sent after the removal, so the item remains and has to cope with a palette
  // that no longer exists.
  Refresh();
  EXPECT_EQ(items[1]->text(), QStringLiteral("---"));
  EXPECT_FALSE(items[1]->isEnabled());
  // Qt does not fire a disabled action, so this click on the vanished palette must pass without
  // effect.
  items[1]->trigger();
  Interaction->Blocked = true;
  Refresh();
  EXPECT_FALSE(items[0]->isEnabled());
}

TEST_F(WindowMenu, CustomPalettesComeAndGoWithTheirItems) {
  // Added before Make, so the section finds the custom palette when it is initialized.
  Palettes->AddPalette(QStringLiteral("mine"), QStringLiteral("Mine"), TPaletteKind::Custom);
  Make();
  ASSERT_EQ(PaletteItems().size(), 4);
  // The custom palette's item is marked Static, that of a built-in palette Dynamic.
  EXPECT_EQ(PaletteItems()[3]->property("shortCutMode").toInt(), int(TShortCutMode::Static));
  EXPECT_EQ(PaletteItems()[0]->property("shortCutMode").toInt(), int(TShortCutMode::Dynamic));
  Palettes->Remove(QStringLiteral("mine"));
  // The message alone must rebuild the items, as no Refresh stands between it and the count: four
  // items become three. The list is fetched anew each time because old pointers may be gone.
  Messenger->SendMessage(nullptr, TPaletteCountChangedMessage());
  EXPECT_EQ(PaletteItems().size(), 3);
  Palettes->AddPalette(QStringLiteral("new"), QStringLiteral("New"), TPaletteKind::Custom);
  Messenger->SendMessage(nullptr, TPaletteCountChangedMessage());
  ASSERT_EQ(PaletteItems().size(), 4);
  // The caption is checked only after a refresh; the message is expected to settle the number of
  // items.
  Refresh();
  EXPECT_EQ(PaletteItems()[3]->text(), QStringLiteral("Hide New"));
}

TEST_F(WindowMenu, OpenDocumentsAreListedAndChosen) {
  Make();
  EXPECT_FALSE(Item("MenuSeparator39")->isVisible());
  // The item may be absent altogether, so the left side guards the dereference on the right.
  EXPECT_FALSE(Item("MenuWindowCloseAll") && Item("MenuWindowCloseAll")->isEnabled());
  Open({L::Pixel});
  Refresh();
  EXPECT_TRUE(Item("MenuSeparator39")->isVisible());
  // Documents are numbered from zero in their item names.
  QAction* listed = Item("MenuWindowDocument0");
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->text(), QStringLiteral("a.vmd"));
  EXPECT_TRUE(listed->isChecked());
  // Made anew on each refresh, under the same name.
  Refresh();
  // Two refreshes must still leave one item. The old one has to be gone at once, since an action
  // merely queued for deletion is still a child and would be counted.
  EXPECT_EQ(Menus[7]->findChildren<QAction*>(QRegularExpression(QStringLiteral("^MenuWindowDocument"))).size(), 1);
  // No document area here: no arrangement is offered.
  EXPECT_FALSE(Item("MenuWindow4Up")->isEnabled());
}

TEST_F(WindowMenu, LayoutsAreListedUnderStableNamesAndPutThePalettesBack) {
  Make();
  EXPECT_FALSE(Item("MenuSeparator40")->isVisible());
  // A name whose hash has the top bit set gives a negative number.
  QString negative;
  // Tries "Layout 0", "Layout 1" and so on until a hash has its top bit set. Read as a signed
  // 32-bit number such a hash is negative, for example 0x80000000 is -2147483648, and the item
  // name must carry that minus sign.
  for (int i = 0; negative.isEmpty(); ++i) {
    const QString name = QStringLiteral("Layout %1").arg(i);
    if (SuperFastHash(name) & 0x80000000u)
      negative = name;
  }
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^MenuWindowPalettesLayout-[0-9]+$"))
                  .match(TMenuHelperWindowItem::LayoutItemName(negative))
                  .hasMatch());
  // The first layout can be applied, while the second holds a value for colors that the palettes
  // refuse.
  Layouts->AddItem(QStringLiteral("Layers only"), Sound);
  Layouts->AddItem(QStringLiteral("Damaged"), {{QStringLiteral("colors"), QStringLiteral("##")}});
  Refresh();
  EXPECT_TRUE(Item("MenuSeparator40")->isVisible());
  const QString name = TMenuHelperWindowItem::LayoutItemName(QStringLiteral("Layers only"));
  QAction* layersOnly = Arrange()->findChild<QAction*>(name);
  ASSERT_NE(layersOnly, nullptr);
  EXPECT_EQ(layersOnly->property("shortCutMode").toInt(), int(TShortCutMode::Dynamic));
  layersOnly->trigger();
  EXPECT_TRUE(Palettes->GetVisible(QStringLiteral("layers")));
  EXPECT_FALSE(Palettes->GetVisible(QStringLiteral("colors")));
  // A damaged layout changes nothing.
  Palettes->SetVisible(QStringLiteral("colors"), true);
  // Collects log lines from here to the end of the test, so earlier steps do not count. Both
  // palettes are visible at this point, so a partly applied layout would show as a change.
  const TCaughtLog log;
  Arrange()->findChild<QAction*>(TMenuHelperWindowItem::LayoutItemName(QStringLiteral("Damaged")))->trigger();
  EXPECT_TRUE(Palettes->GetVisible(QStringLiteral("layers")));
  EXPECT_TRUE(Palettes->GetVisible(QStringLiteral("colors")));
  EXPECT_EQ(log.Log->Lines.filter(QStringLiteral("Palette layout Damaged could not be applied")).size(), 1);
  EXPECT_TRUE(log.Log->Lines.filter(QStringLiteral("Palette layout Damaged"))[0].startsWith(QLatin1String("E ")));
}

TEST_F(WindowMenu, SavedLayoutsTakeFileSafeNames) {
  TSaveLayoutCommand save{Status, Factory, Localization, Dialogs, Layouts, Palettes};
  // The rows build on each other because saved layouts stay in the library: "Mine" is accepted the
  // first time and refused as a duplicate the second.
  const struct {
    const char* Typed;
    const char* Saved;  // none: refused
  } cases[] = {
      {"a/b", "a_b"}, {"Mine", "Mine"}, {"Mine", nullptr}, {"", nullptr}, {".", nullptr}, {"..", nullptr},
      {"x\ty", "x_y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    const size_t before = Layouts->Layouts.size();
    // Stands for the user typing the row's name and confirming. It refers to the loop variable, so
    // it has to be used within the same pass, as the Execute below does.
    Dialogs->InputAnswer = [&](QString& value) {
      value = QString::fromLatin1(c.Typed);
      return true;
    };
    save.Execute();
    if (c.Saved) {
      ASSERT_EQ(Layouts->Layouts.size(), before + 1);
      EXPECT_EQ(Layouts->Layouts.back()->GetName(), QString::fromLatin1(c.Saved));
    } else {
      EXPECT_EQ(Layouts->Layouts.size(), before);
    }
  }
  // The limit is 200 bytes in UTF-8, not 200 characters: 200 letters x fit and 201 do not.
  EXPECT_FALSE(TSaveLayoutCommand::LayoutName(QString(201, QLatin1Char('x'))));
  EXPECT_TRUE(TSaveLayoutCommand::LayoutName(QString(200, QLatin1Char('x'))));
  // Two bytes a character in UTF-8.
  EXPECT_FALSE(TSaveLayoutCommand::LayoutName(QString(101, QChar(0x00E9))));
  // A zero character inside the name is replaced like a slash or a tab, and must not cut the name
  // short after "a".
  EXPECT_EQ(TSaveLayoutCommand::LayoutName(QStringLiteral("a") + QChar(0) + QStringLiteral("b")), QStringLiteral("a_b"));
  // Cancelled: nothing.
  Dialogs->InputAnswer = {};
  const size_t before = Layouts->Layouts.size();
  save.Execute();
  EXPECT_EQ(Layouts->Layouts.size(), before);
}

TEST_F(WindowMenu, DeleteOffersOnlyLayoutsTheUserMayDelete) {
  class TPicker : public IDeletePalettesLayoutDialog {
  public:
    explicit TPicker(QUuid id) : FId(id) {}
    int ShowModal() override { return QDialog::Accepted; }
    QUuid Selected() const override { return FId; }

  private:
    QUuid FId;
  };
  // The last argument makes this a layout the user may not delete, so with it alone the command
  // stays disabled.
  Layouts->Layouts.push_back(std::make_shared<TMenuKitLayout>(QStringLiteral("Standard"), Sound, true));
  // The dialog is made when the command runs, so it picks the layout added last at that moment,
  // which is "Mine".
  TDeleteLayoutCommand remove{Status, Factory, Layouts, [](const IPalettesLayoutLibrary& library) {
                                return std::make_unique<TPicker>(library.Items().back()->Id());
                              }};
  EXPECT_FALSE(Enabled(remove));
  Layouts->AddItem(QStringLiteral("Mine"), Sound);
  EXPECT_TRUE(Enabled(remove));
  remove.Execute();
  ASSERT_EQ(Layouts->Layouts.size(), 1u);
  EXPECT_EQ(Layouts->Layouts[0]->GetName(), QStringLiteral("Standard"));

  // The dialog lists the deletable ones only.
  Layouts->AddItem(QStringLiteral("Second"), Sound);
  TDeletePalettesLayoutForm form(*Layouts, Localization);
  EXPECT_EQ(form.PresetBox->count(), 1);
  EXPECT_EQ(form.PresetBox->itemText(0), QStringLiteral("Second"));
  // The box holds one entry while the library holds two: row 0 of the box is layout 1 of the
  // library. The selection must therefore go by the layout's id and not by the row number.
  EXPECT_EQ(form.Selected(), Layouts->Layouts[1]->Id());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Delete Palettes Layout"));
}

TEST_F(WindowMenu, CloseAllNeedsADocument) {
  TCloseAllDocumentsCommand closeAll{Status, Factory};
  EXPECT_FALSE(Enabled(closeAll));
  Open({L::Pixel});
  EXPECT_TRUE(Enabled(closeAll));
  // The document is still open, so blocking alone disables the command.
  Interaction->Blocked = true;
  EXPECT_FALSE(Enabled(closeAll));
}

} // namespace
