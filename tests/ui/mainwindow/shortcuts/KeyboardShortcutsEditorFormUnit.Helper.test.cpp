// The editor's names and key rules.

#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/mainwindow/shortcuts/KeyboardShortcutsEditorFormUnit.Helper.h"

#include <gtest/gtest.h>

TEST(KeyboardShortcutsEditorHelper, NamesToolsAndActionsTranslatedAndTheRestWithDashes) {
  TKeyboardShortcutsEditorHelper helper(
      std::make_shared<TStandInLocalization>([](const QString& text) { return QStringLiteral("[%1]").arg(text); }));
  EXPECT_EQ(helper.GetToolName(TToolName::Selection), QStringLiteral("[Shape Selection tool]"));
  EXPECT_EQ(helper.GetToolName(TToolName::Stamp), QStringLiteral("[Stamp tool]"));
  for (TToolName none : {TToolName::Unknown, TToolName::Playback, TToolName::LayerTransform, TToolName::SelectionTransform})
    EXPECT_EQ(helper.GetToolName(none), QStringLiteral("---"));
  EXPECT_EQ(helper.GetCustomName(TKeyboardShortcutsCustom::SwapColors),
            QStringLiteral("[Switch foreground and background colors]"));
  EXPECT_EQ(helper.GetCustomName(TKeyboardShortcutsCustom::IncBrushGrain), QStringLiteral("[Incrase brush grain]"));
  EXPECT_EQ(helper.GetCustomName(TKeyboardShortcutsCustom::ViewRotate90Deg), QStringLiteral("[Document rotate 90\u00B0]"));
  // A value given by number that has no name ends in the dashes as well.
  EXPECT_EQ(helper.GetCustomName(TKeyboardShortcutsCustom(24)), QStringLiteral("---"));
}

TEST(KeyboardShortcutsEditorHelper, KeyRules) {
  TKeyboardShortcutsEditorHelper helper(std::make_shared<TStandInLocalization>());
  struct TCase {
    TShortCut Value;
    bool Menu;
    bool Tool;
  };
  // The low byte is the key code and the bits above are modifiers: 0x2000 Shift, 0x4000 Ctrl,
  // 0x8000 Alt. So 0x604B is Shift+Ctrl+K, good for a menu, and 0x4B is K alone, good for a tool.
  // Bare function keys pass for menus from 112 (F1) to 123 (F12), and 124 is refused. 0x4000, Ctrl
  // with key code 0, passes the menu rule, so a missing key has to be caught elsewhere.
  const TCase cases[] = {{0x604B, true, false}, {0x4B, false, true}, {0x74, true, false}, {0x2074, false, false},
                         {0x2041, false, false}, {112, true, false}, {123, true, false}, {124, false, false},
                         {0x41, false, true}, {0x5A, false, true}, {0x30, false, false}, {0x4000, true, false},
                         // Ctrl+Shift+N, F5, Shift+F5, Alt+X; B, Shift+B, 1, F2.
                         {0x604E, true, false}, {0x74, true, false}, {0x2074, false, false}, {0x8058, false, false},
                         {0x42, false, true}, {0x2042, false, false}, {0x31, false, false}, {0x71, true, false}};
  for (const TCase& c : cases) {
    EXPECT_EQ(helper.IsValidMenuShortcut(c.Value), c.Menu) << std::hex << c.Value;
    EXPECT_EQ(helper.IsValidToolShortcut(c.Value), c.Tool) << std::hex << c.Value;
  }
  for (uint16_t key : std::initializer_list<uint16_t>{3, 8, 13, 16, 17, 18, 19, 20, 32, 33, 37, 40, 45, 47, 63, 91, 92, 93, 95, 160, 165, 220, 221})
    for (bool special : {false, true})
      EXPECT_TRUE(helper.IsInvalidKey(key, special)) << key;
  // Escape (27) and Delete (46) are the keys here that depend on the special flag: invalid without
  // it, and valid with it in the next loop. This matches the editor, whose menu page refuses them
  // and whose page of custom actions takes them.
  for (uint16_t key : std::initializer_list<uint16_t>{27, 46})
    EXPECT_TRUE(helper.IsInvalidKey(key, false)) << key;
  for (uint16_t key : std::initializer_list<uint16_t>{27, 46, 'A', '0', 0x70, 0xBA, 0xDB, 0xDE})
    EXPECT_FALSE(helper.IsInvalidKey(key, true)) << key;
}
