// The adapter writes the shortcut mode as the int property "shortCutMode"; framework items
// read it from there as their own mode.

#include "ui/mainwindow/menus/Velmira.MenuItem.Action.h"

#include "ui/controls/OVT.FMX.MenuItem.h"

#include <gtest/gtest.h>

TEST(ActionMenuItem, FrameworkItemsTakeTheAdaptersShortcutMode) {
  TOVTMenuItem item;
  TActionMenuItem adapter(&item);
  EXPECT_EQ(item.ShortCutMode(), TShortCutMode::Static);
  adapter.SetShortCutMode(TShortCutMode::Dynamic);
  EXPECT_EQ(item.ShortCutMode(), TShortCutMode::Dynamic);
  adapter.SetShortCutMode(TShortCutMode::Static);
  EXPECT_EQ(item.ShortCutMode(), TShortCutMode::Static);
}

// The adapter leaves an action alone when asked for the state it set last; a change made to
// the action by anyone else must not be mistaken for that state.
TEST(ActionMenuItem, PutsRightAStateChangedBehindItsBack) {
  QAction action;
  TActionMenuItem item(&action);
  item.SetEnabled(false);
  action.setEnabled(true);
  item.SetEnabled(false);
  EXPECT_FALSE(action.isEnabled());
  item.SetEnabled(true);
  EXPECT_TRUE(action.isEnabled());

  item.SetVisible(false);
  action.setVisible(true);
  item.SetVisible(false);
  EXPECT_FALSE(action.isVisible());
  item.SetVisible(true);
  EXPECT_TRUE(action.isVisible());
  EXPECT_TRUE(action.isEnabled());

  // Hiding disables the action as a side effect; the enabled state is still the one set.
  item.SetEnabled(false);
  item.SetVisible(false);
  item.SetVisible(true);
  item.SetEnabled(false);
  EXPECT_FALSE(action.isEnabled());
}
