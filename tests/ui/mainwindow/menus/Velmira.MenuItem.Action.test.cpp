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
