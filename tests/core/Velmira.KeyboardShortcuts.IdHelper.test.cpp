// The shortcut ids are hashes of names and so stored data: their values must never change.

#include "core/Velmira.KeyboardShortcuts.IdHelper.h"

#include <gtest/gtest.h>

#include <set>

// The ids are written out as numbers, so a change to the hash or to the spelling of a name fails
// here. Tool ids hash the name with "Tool" in front, which is why the menu name "ToolBrush" gives
// the id of Brush.
TEST(KeyboardShortcutIds, AreTheHashesOfTheirNames) {
  EXPECT_EQ(GetToolShortcutId(TToolName::Brush), 0x9A1FC9A0u);
  EXPECT_EQ(GetCustomShortcutId(TKeyboardShortcutsCustom::SwapColors), 0xB0979DC5u);
  EXPECT_EQ(GetMenuShortcutId(QStringLiteral("MenuNewDocument")), 0x26450FC6u);
  EXPECT_EQ(GetMenuShortcutId(QStringLiteral("MenuSelectAll")), 0x3F6D437Du);
  EXPECT_EQ(GetCustomShortcutId(TKeyboardShortcutsCustom::PrevDocumentTab), 0x5859703Du);
  // The kind is no part of the hash.
  EXPECT_EQ(GetMenuShortcutId(QStringLiteral("ToolBrush")), GetToolShortcutId(TToolName::Brush));
}

TEST(KeyboardShortcutIds, SeventeenToolsAndEveryCustomActionHaveDistinctIds) {
  std::set<TKeyboardShortcutId> ids;
  int tools = 0;
  // Visits the values from 0 to Stamp; a tool placed after Stamp would not be counted.
  for (int value = 0; value <= int(TToolName::Stamp); ++value) {
    if (!IsToolShortcutSupported(TToolName(value)))
      continue;
    ++tools;
    ids.insert(GetToolShortcutId(TToolName(value)));
  }
  EXPECT_EQ(tools, 17);
  for (TToolName refused : {TToolName::Unknown, TToolName::Playback, TToolName::LayerTransform,
                            TToolName::SelectionTransform})
    EXPECT_FALSE(IsToolShortcutSupported(refused));
  for (int value = 0; value < KeyboardShortcutsCustomCount; ++value) {
    const auto custom = TKeyboardShortcutsCustom(value);
    EXPECT_EQ(KeyboardShortcutsCustomOf(KeyboardShortcutsCustomToString(custom)), custom);
    ids.insert(GetCustomShortcutId(custom));
  }
  // The set drops duplicates, so its size reaches the full sum only if no two ids collide, tools
  // and custom actions taken together.
  EXPECT_EQ(ids.size(), std::size_t(17 + KeyboardShortcutsCustomCount));
  EXPECT_EQ(KeyboardShortcutsCustomToString(TKeyboardShortcutsCustom::ToggleBrushMirrorPainting),
            QStringLiteral("ToggleBrushMirrorPainting"));
  // The lookup is case-sensitive: only the exact spelling "SwapColors" finds the action.
  EXPECT_FALSE(KeyboardShortcutsCustomOf(QStringLiteral("swapcolors")));
}
