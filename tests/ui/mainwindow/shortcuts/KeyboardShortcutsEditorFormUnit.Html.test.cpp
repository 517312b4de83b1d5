// The shortcut list page: its fixed head, the menus with their assignable commands, 17 tool and
// 24 custom rows, the keys by id and kind.

#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "tests/ui/mainwindow/shortcuts/KeyboardShortcutsTestKit.h"

#include <gtest/gtest.h>

namespace {

// Takes the generator from the kit's container and returns the page line by line. As the page ends
// with a line break, the split leaves an empty string as the last element, and the check of the
// page's last four lines counts on it.
QStringList PageOf(TShortcutsKit& kit, const QMenuBar* menu, const std::vector<TKeyboardShortcut>& shortcuts) {
  const QString page = kit.Container.Resolve<IKeyboardShortcutsEditorHtml>()->Generate(menu, shortcuts);
  EXPECT_TRUE(page.endsWith(QStringLiteral("</html>\r\n")));
  return page.split(QStringLiteral("\r\n"));
}

} // namespace

TEST(KeyboardShortcutsEditorHtml, WritesTheHeadAndOneRowPerToolAndCustomAction) {
  TShortcutsKit kit;
  // The null menu bar leaves a page without menu rows, and the brush is the one entry that has a
  // key.
  const QStringList lines = PageOf(kit, nullptr, {{GetToolShortcutId(TToolName::Brush), TKeyboardShortcutKind::Tool, 'B'}});
  const QStringList head{
      QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"),
      QStringLiteral("<html>"),
      QStringLiteral("\t<head>"),
      QStringLiteral("\t\t<meta http-equiv=\"content-type\" content=\"text/html;charset=iso-8859-1\">"),
      QStringLiteral("\t\t<meta name=\"generator\" content=\"Velmira\">"),
      QStringLiteral("\t\t<title>Velmira Keyboard Shortcuts</title>"),
      QStringLiteral("\t\t<style type=\"text/css\" media=\"screen\"><!-- .shortcutcols {border-bottom: thin solid gray "
                     "}.superscript { font-size:small; vertical-align:super; }body{font-family:Arial, Helvetica, Geneva, "
                     "Swiss, SunSans-Normal} -->"),
      QStringLiteral("\t\t</style>"),
      QStringLiteral("\t</head>"),
      QStringLiteral("\t<body bgcolor=\"#ffffff\">"),
      QStringLiteral("\t\t<h1>Velmira Keyboard Shortcuts</h1>"),
      QStringLiteral("\t\t<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">"),
      QStringLiteral("\t\t<tr>"),
      QStringLiteral("\t\t\t<td colspan=\"5\">"),
      QStringLiteral("\t\t\t<h2>&nbsp;</h2><h2>Application menu</h2>"),
  };
  // The compared part reaches down to the heading of the application menu, which is written even
  // though there is no menu bar.
  EXPECT_EQ(lines.mid(0, head.size()), head);
  // Items placed directly in a menu use the same cell, as the Flatten row in the next test shows.
  // The count comes to 17 + 24 = 41 because no menu adds to it.
  EXPECT_EQ(lines.filter(QStringLiteral("colspan=\"2\" valign=\"top\"")).size(), 17 + 24);
  const qsizetype brush = lines.indexOf(QStringLiteral("\t\t\t<td class=\"shortcutcols\" colspan=\"2\" valign=\"top\">Brush tool</td>"));
  ASSERT_GT(brush, 0);
  // The key's cell stands two lines below the caption's cell. The stored value is 'B' without
  // modifier bits and is shown as the plain letter.
  EXPECT_EQ(lines[brush + 2], QStringLiteral("\t\t\t<td class=\"shortcutcols\">B</td>"));
  const qsizetype hand = lines.indexOf(QStringLiteral("\t\t\t<td class=\"shortcutcols\" colspan=\"2\" valign=\"top\">Hand tool</td>"));
  ASSERT_GT(hand, 0);
  // A tool without a record keeps its row, with a non-breaking space where the key would be.
  EXPECT_EQ(lines[hand + 2], QStringLiteral("\t\t\t<td class=\"shortcutcols\">&nbsp;</td>"));
  EXPECT_TRUE(lines.contains(QStringLiteral("\t\t\t<h2>&nbsp;</h2><h2>Misc command</h2>")));
  EXPECT_EQ(lines.mid(lines.size() - 4), (QStringList{QStringLiteral("\t\t</table>"), QStringLiteral("\t</body>"),
                                                      QStringLiteral("</html>"), QString()}));
}

TEST(KeyboardShortcutsEditorHtml, ListsTheMenusDynamicItemsWithTheirMenuKeysOnly) {
  TShortcutsKit kit;
  TTestMenuBar menu;
  // The caption carries an accelerator mark, angle brackets and an umlaut. The page must drop the
  // mark and write the others as entities.
  menu.Item("MenuLayerFlatten")->setText(QStringLiteral("&Flatten <all> \u00E4"));
  // With mode 0 Cut is no longer a dynamic item, so the page must leave it out although it is
  // still in the menu.
  menu.Item("MenuEditCut")->setProperty("shortCutMode", 0);
  const TKeyboardShortcutId selectAll = GetMenuShortcutId(QStringLiteral("MenuSelectAll"));
  const QStringList lines =
      PageOf(kit, &menu.Bar,
             {{GetMenuShortcutId(QStringLiteral("MenuLayerFlatten")), TKeyboardShortcutKind::Menu, 0x4046},
              // A record of another kind with the item's id is not its key.
              {selectAll, TKeyboardShortcutKind::Tool, 'A'},
              {GetMenuShortcutId(QStringLiteral("MenuEditPurgeAll")), TKeyboardShortcutKind::Menu, 0x6041}});
  EXPECT_TRUE(lines.contains(QStringLiteral("\t\t\t<td colspan=\"5\" bgcolor=\"#cccccc\">Filter</td>")));
  const qsizetype flatten = lines.indexOf(
      QStringLiteral("\t\t\t<td class=\"shortcutcols\" colspan=\"2\" valign=\"top\">Flatten &lt;all&gt; &auml;</td>"));
  ASSERT_GT(flatten, 0);
  // The value 0x4046 is 0x4000 for Ctrl plus 0x46 for F.
  EXPECT_EQ(lines[flatten + 2], QStringLiteral("\t\t\t<td class=\"shortcutcols\">Ctrl+F</td>"));
  // Two items are called All. The one directly in a menu has a cell across two columns and the one
  // in the Purge submenu a plain cell, so the full line tells them apart.
  const qsizetype all = lines.indexOf(QStringLiteral("\t\t\t<td class=\"shortcutcols\" colspan=\"2\" valign=\"top\">All</td>"));
  ASSERT_GT(all, 0);
  EXPECT_EQ(lines[all + 2], QStringLiteral("\t\t\t<td class=\"shortcutcols\">&nbsp;</td>"));
  EXPECT_FALSE(lines.contains(QStringLiteral("\t\t\t<td class=\"shortcutcols\" colspan=\"2\" valign=\"top\">Cut</td>")));
  // A submenu and its items as nested rows.
  const qsizetype purge = lines.indexOf(QStringLiteral("\t\t\t<td colspan=\"3\">Purge></td>"));
  ASSERT_GT(purge, 0);
  // The search starts at the Purge row, which ties the item found to that submenu and not to
  // something above it.
  const qsizetype purgeAll = lines.indexOf(QStringLiteral("\t\t\t<td class=\"shortcutcols\">All</td>"), purge);
  ASSERT_GT(purgeAll, purge);
  // An empty cell, 40 wide, comes before the caption and sets the nested item in from its submenu.
  EXPECT_EQ(lines[purgeAll - 1], QStringLiteral("\t\t\t<td align=\"right\" width=\"40\">&nbsp;</td>"));
  // Here 0x6041 is 0x2000 for Shift, 0x4000 for Ctrl and 0x41 for A. Shift is written first.
  EXPECT_EQ(lines[purgeAll + 2], QStringLiteral("\t\t\t<td class=\"shortcutcols\">Shift+Ctrl+A</td>"));
}

TEST(KeyboardShortcutsEditorHtml, EscapesQuotesAndAngleBracketsButNotAmpersands) {
  // The lone ampersand has to come through as it is. The small a umlaut is not in this text; the
  // Flatten caption in the test above covers it.
  EXPECT_EQ(TKeyboardShortcutsEditorHtml::Escape(QStringLiteral("\"a\" <b> & \u00C4\u00D6\u00DC\u00F6\u00FC\u00DF")),
            QStringLiteral("&quot;a&quot; &lt;b&gt; & &Auml;&Ouml;&Uuml;&ouml;&uuml;&szlig;"));
}
