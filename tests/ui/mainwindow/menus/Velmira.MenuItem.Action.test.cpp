// The menu-item adapter writes the shortcut mode as the int property "shortCutMode", so that
// it needs no framework header; framework items must take it as their own enumeration. This
// file includes the framework's item alone, whose TShortCutMode is not the adapter's.

#include "ui/controls/OVT.FMX.MenuItem.h"

#include <gtest/gtest.h>

TEST(ActionMenuItem, FrameworkItemsTakeTheShortcutModeAsAnInt) {
  TOVTMenuItem item;
  EXPECT_EQ(item.ShortCutMode(), TShortCutMode::Static);
  EXPECT_TRUE(item.setProperty("shortCutMode", 1));
  EXPECT_EQ(item.ShortCutMode(), TShortCutMode::Dynamic);
  EXPECT_TRUE(item.setProperty("shortCutMode", 0));
  EXPECT_EQ(item.ShortCutMode(), TShortCutMode::Static);
}
