#include "plugins/Velmira.PluginHost.MenuItems.h"

#include <QObject>

#include <gtest/gtest.h>

TEST(PluginMenuItems, ItemsAndMenuPlugins) {
  TPluginMenuItems items;
  QObject blur, sharpen, blurAgain;
  EXPECT_EQ(items.GetMenuItem("blur"), nullptr);
  EXPECT_EQ(items.ToMenuName("blur"), "");
  EXPECT_TRUE(items.GetMenuItems("Filters").empty());
  items.AddMenuItem("Filters", "blur", &blur);
  items.AddMenuItem("Filters", "sharpen", &sharpen);
  items.AddMenuItem("Filters", "blur", &blurAgain);
  EXPECT_EQ(items.GetMenuItem("blur"), &blurAgain);
  EXPECT_EQ(items.GetMenuItems("Filters").size(), 2u);

  EXPECT_FALSE(items.IsRegisteredForFilter("blur"));
  items.RegisterForFilter("blur", "menu.a");
  items.RegisterForFilter("blur", "menu.b");
  EXPECT_TRUE(items.IsRegisteredForFilter("blur"));
  EXPECT_EQ(items.ToMenuName("blur"), "menu.b");
  EXPECT_EQ(items.ToFilterName("menu.b"), "blur");
  EXPECT_EQ(items.ToFilterName("unknown"), "");
}
