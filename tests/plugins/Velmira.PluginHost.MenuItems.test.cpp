/*
 * Checks the two tables behind plug-in menus: items by menu and name, and the link between a
 * filter and its menu plug-in, looked up in both directions.
 */
#include "plugins/Velmira.PluginHost.MenuItems.h"

#include "tests/support/Velmira.FakePluginMenuItem.h"

#include <gtest/gtest.h>

TEST(PluginMenuItems, ItemsAndMenuPlugins) {
  TPluginMenuItems items;
  auto blur = std::make_shared<TFakePluginMenuItem>(), sharpen = std::make_shared<TFakePluginMenuItem>(),
       blurAgain = std::make_shared<TFakePluginMenuItem>();
  EXPECT_EQ(items.GetMenuItem("blur"), nullptr);
  EXPECT_EQ(items.ToMenuName("blur"), "");
  EXPECT_TRUE(items.GetMenuItems("Filters").empty());
  items.AddMenuItem("Filters", "blur", blur);
  items.AddMenuItem("Filters", "sharpen", sharpen);
  // Adding a name again replaces its item without making a second entry, so the menu still counts
  // two.
  items.AddMenuItem("Filters", "blur", blurAgain);
  EXPECT_EQ(items.GetMenuItem("blur"), blurAgain);
  EXPECT_EQ(items.GetMenuItems("Filters").size(), 2u);

  EXPECT_FALSE(items.IsRegisteredForFilter("blur"));
  items.RegisterForFilter("blur", "menu.a");
  // The later registration wins: the filter now leads to "menu.b", and "menu.b" leads back to it.
  items.RegisterForFilter("blur", "menu.b");
  EXPECT_TRUE(items.IsRegisteredForFilter("blur"));
  EXPECT_EQ(items.ToMenuName("blur"), "menu.b");
  EXPECT_EQ(items.ToFilterName("menu.b"), "blur");
  EXPECT_EQ(items.ToFilterName("unknown"), "");
}
