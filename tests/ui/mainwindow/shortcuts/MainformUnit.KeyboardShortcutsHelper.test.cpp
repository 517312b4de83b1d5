// Key events to shortcut values, values to texts, and the active set's keys in the menu bar.

#include "tests/Velmira.TestPaths.h"
#include "tests/ui/mainwindow/shortcuts/KeyboardShortcutsTestKit.h"
#include "ui/mainwindow/shortcuts/Velmira.KeyboardShortcuts.Table.h"

#include "core/Velmira.KeyboardShortcuts.IdHelper.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Without a text function the helper words the value itself; a test passes one to feed it a chosen
// platform text.
TKeyboardShortcutsHelper HelperOver(std::shared_ptr<IKeyboardShortcuts> set, TKeyboardShortcutsHelper::TPlatformText text = {}) {
  return TKeyboardShortcutsHelper(std::move(set), std::move(text));
}

// Gives an empty array when the table cannot be opened, which the table test notices by its check
// that there are rows.
QByteArray DefaultTable() {
  QFile file(QStringLiteral(VELMIRA_TEST_DATA "/../../data/src/KeyboardShortcuts.txt"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(KeyboardShortcutsHelper, GetKeyTakesTheKeyCodeFirstAndNamesPrintableCharacters) {
  TShortcutsKit kit;
  const TKeyboardShortcutsHelper helper = HelperOver(kit.Shortcuts());
  struct TCase {
    uint16_t Key;
    char16_t Char;
    uint16_t Expected;
  };
  // Letters give the code of their capital, so 'a' and 'A' both end as 65. Tab is no printable
  // character and gives 0, the same as no character at all.
  const TCase cases[] = {
      {0, u'a', 65}, {0, u'A', 65}, {0, u'7', 55}, {65, u'a', 65}, {0, 0, 0}, {0, u'\t', 0},
      // The symbol keys answer by their names, as the keyboard shows them.
      {0, u';', 0xBA}, {0, u'=', 0xBB}, {0, u',', 0xBC}, {0, u'-', 0xBD}, {0, u'.', 0xBE},
      // No key is named "+" here: its own code.
      {0, u'+', 43},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(helper.GetKey(c.Key, c.Char), c.Expected) << int(c.Key) << " " << int(c.Char);
}

TEST(KeyboardShortcutsHelper, GetShortcutAddsTheModifierBitsAndDropsTheRest) {
  TShortcutsKit kit;
  const TKeyboardShortcutsHelper helper = HelperOver(kit.Shortcuts());
  using F = TShiftStateFlag;
  // 83 is 0x53, the S key; Ctrl adds 0x4000 and Shift 0x2000, which makes 0x6053.
  EXPECT_EQ(helper.GetShortcut(83, TShiftState{F::Ctrl, F::Shift}), 0x6053);
  // Bits above the low byte of the key are cut off: 0x1000 is the Command bit, and left in place
  // it would turn a plain S into Command+S.
  EXPECT_EQ(helper.GetShortcut(0x1053, TShiftState{}), 0x0053);
  // Mouse buttons, double click, touch and pen have no bit in a shortcut value, so 65 stays 65.
  EXPECT_EQ(helper.GetShortcut(65, TShiftState{F::Left, F::Right, F::Middle, F::Double, F::Touch, F::Pen}), 65);
  EXPECT_EQ(helper.GetShortcut(65, TShiftState{F::Alt, F::Command}), 0x8000 | 0x1000 | 65);
}

TEST(KeyboardShortcutsHelper, ShortcutToTextNamesOEMKeysAndMendsThePlatformsText) {
  TShortcutsKit kit;
  struct TCase {
    TShortCut Value;
    QString Platform;
    QString Expected;
  };
  // 186 is 0xBA, the semicolon key. In the platform's text "Oem \" becomes ">", and a number in
  // brackets becomes the character with that code, so "(65)" turns into "A". Brackets around
  // something else, or around 0, stay as they are, and an empty text stays empty.
  const TCase cases[] = {
      // A bare symbol key is named by the table, whatever the platform says.
      {186, QStringLiteral("platform"), QStringLiteral(";")},
      {0x4000 + 186, QStringLiteral("Ctrl+Oem \\1"), QStringLiteral("Ctrl+>1")},
      {0x4041, QStringLiteral("Ctrl+(65)"), QStringLiteral("Ctrl+A")},
      {0x4041, QStringLiteral("Ctrl+(x)"), QStringLiteral("Ctrl+(x)")},
      {0x4041, QStringLiteral("Oem \\ (0)"), QStringLiteral("> (0)")},
      {0x4041, QString(), QString()},
  };
  for (const TCase& c : cases) {
    // The function holds a reference to the current case, which is valid because the helper lives
    // no longer than this turn of the loop.
    const TKeyboardShortcutsHelper helper = HelperOver(kit.Shortcuts(), [&](TShortCut) { return c.Platform; });
    EXPECT_EQ(helper.ShortcutToText(c.Value), c.Expected) << c.Platform.toStdString();
  }
  const TKeyboardShortcutsHelper plain = HelperOver(kit.Shortcuts());
  // 0x604B is 0x2000 for Shift, 0x4000 for Ctrl and 0x4B for K; Shift is named before Ctrl.
  EXPECT_EQ(plain.ShortcutToText(0x604B), QStringLiteral("Shift+Ctrl+K"));
  EXPECT_EQ(plain.ShortcutToText(0x4000 + 0xBB), QStringLiteral("Ctrl+="));
  EXPECT_EQ(plain.ShortcutToText(0x74), QStringLiteral("F5"));
  EXPECT_EQ(plain.ShortcutToText(0x5B), QStringLiteral("Left Win"));
  EXPECT_EQ(plain.ShortcutToText(0), QString());
}

TEST(KeyboardShortcutsHelper, UpdateMenuGivesEveryLeafItsKeyAndClearsTheRest) {
  TShortcutsKit kit;
  TTestMenuBar menu;
  // This item gets a key but no record below, so the update has to take the key away again.
  menu.Item("MenuEditCopy")->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  // 0x404E is Ctrl with N (0x4E), and 0x40BB is Ctrl with the key named "=".
  kit.Shortcuts()->SetShortcuts({{GetMenuShortcutId(QStringLiteral("MenuNewDocument")), TKeyboardShortcutKind::Menu, 0x404E},
                                 // The kind is not looked at.
                                 {GetMenuShortcutId(QStringLiteral("MenuEditPurgeAll")), TKeyboardShortcutKind::Tool, 0x6041},
                                 {GetMenuShortcutId(QStringLiteral("MenuViewZoomIn")), TKeyboardShortcutKind::Menu, 0x40BB}});
  const TKeyboardShortcutsHelper helper = HelperOver(kit.Shortcuts());
  helper.UpdateMenu(menu.Bar);
  EXPECT_EQ(menu.Item("MenuNewDocument")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(menu.Item("MenuEditPurgeAll")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
  EXPECT_EQ(menu.Item("MenuViewZoomIn")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Equal));
  EXPECT_TRUE(menu.Item("MenuEditCopy")->shortcut().isEmpty());

  // With no records left, the second update must also remove the keys that the first one set.
  kit.Shortcuts()->SetShortcuts({});
  helper.UpdateMenu(menu.Bar);
  for (const QAction* item : menu.Bar.findChildren<QAction*>())
    EXPECT_TRUE(item->shortcut().isEmpty()) << item->objectName().toStdString();
}

// Records are looked up by id alone, so two items with the same id would share one shortcut. The
// set drops duplicates, and its size equals the count just when no two ids collide.
TEST(KeyboardShortcutsHelper, EveryMenuItemHasAnIdOfItsOwnApartFromToolsAndCustomActions) {
  TTestMenuBar menu;
  std::set<TKeyboardShortcutId> ids;
  std::size_t items = 0;
  for (const QAction* item : menu.Bar.findChildren<QAction*>()) {
    if (item->objectName().isEmpty())
      continue;
    ++items;
    ids.insert(GetMenuShortcutId(item->objectName()));
  }
  // The range ends at Stamp, so a tool numbered after it would not be checked here until the bound
  // is moved.
  for (int value = 0; value <= int(TToolName::Stamp); ++value)
    if (IsToolShortcutSupported(TToolName(value))) {
      ++items;
      ids.insert(GetToolShortcutId(TToolName(value)));
    }
  for (int value = 0; value < KeyboardShortcutsCustomCount; ++value) {
    ++items;
    ids.insert(GetCustomShortcutId(TKeyboardShortcutsCustom(value)));
  }
  // Guards against an empty pass: if no menu items were found, the comparison below could still
  // hold.
  EXPECT_GT(items, 150u);
  EXPECT_EQ(ids.size(), items);
}

TEST(KeyboardShortcutsTable, TheDefaultTableReadsWholeAndNamesOnlyItemsOfTheMainMenu) {
  QStringList errors;
  const std::vector<TKeyboardShortcutsTableRow> rows = ParseKeyboardShortcutsTable(DefaultTable(), errors);
  EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
  // Stops the test here, since an empty table would pass the loop below without checking a row.
  ASSERT_FALSE(rows.empty());
  TTestMenuBar menu;
  std::set<TShortCut> values;
  for (const TKeyboardShortcutsTableRow& row : rows) {
    if (row.Kind == TKeyboardShortcutKind::Menu) {
      const QAction* item = menu.Item(qPrintable(row.Name));
      EXPECT_TRUE(item && !item->menu() && !item->isSeparator()) << row.Name.toStdString();
    }
    // insert reports false for a value that is already there. Rows of different kinds may not
    // share a key either, because a search by value answers with the first record.
    EXPECT_TRUE(values.insert(row.Record.Value).second) << row.Name.toStdString() << " shares its key";
  }
  const auto newDocument = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.Name == u"MenuNewDocument"; });
  // Must stop the test on failure, as the next line dereferences the iterator.
  ASSERT_NE(newDocument, rows.end());
  // The id is written out rather than computed with GetMenuShortcutId. Saved sets carry ids, so a
  // change in how they are made would cut those files off from their menu items, and this literal
  // reveals it.
  EXPECT_EQ(newDocument->Record, (TKeyboardShortcut{0x26450FC6, TKeyboardShortcutKind::Menu, 0x404E}));
}

TEST(KeyboardShortcutsTable, ReportsEveryLineThatIsNoShortcut) {
  QStringList errors;
  const std::vector<TKeyboardShortcutsTableRow> rows = ParseKeyboardShortcutsTable(
      "# comment\n\nMenu MenuSelectAll Ctrl+A\nTool Playback P\nTool brush B\nCustom Nothing X\nWidget A B\n"
      "Menu MenuEditCopy Ctrl+Nowhere\nMenu Two\nCustom SwapColors X\n",
      errors);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Record, (TKeyboardShortcut{0x3F6D437D, TKeyboardShortcutKind::Menu, 0x4041}));
  EXPECT_EQ(rows[1].Record, (TKeyboardShortcut{0xB0979DC5, TKeyboardShortcutKind::Custom, 0x58}));
  EXPECT_EQ(errors.size(), 6) << errors.join(u'\n').toStdString();
  EXPECT_TRUE(errors.first().startsWith(QStringLiteral("line 4:")));
  // The line is built from the record, which holds no name, so the id appears in its place.
  EXPECT_EQ(KeyboardShortcutLine(rows[0].Record), QStringLiteral("Menu 0x3F6D437D Ctrl+A"));
}
