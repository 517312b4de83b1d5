/*
 * Checks the block that ties a plugin's own menu name to a filter and then lets the plugin switch
 * and caption the filter's menu item through that name. The tests call the functions of the record
 * that FFactory hands out. RegisterToFilter has to succeed first, and an item must have been added
 * to FMenuItems under the filter's name, before the other calls find anything. The fixture shares
 * FMenuItems with the factory, so a test can add an item or read the mapping without going through
 * the block.
 */
#include "plugins/blocks/Velmira.PluginHost.MenuItemBlock.h"

#include "plugins/Velmira.PluginHost.MenuItems.h"
#include "tests/plugins/blocks/UIBlocksTestKit.h"
#include "tests/support/Velmira.FakePluginMenuItem.h"

namespace {

class PluginMenuItemBlock : public TUIBlocksTest {
protected:
  PluginMenuItemBlock() { FFactory.Initialize(FSession); }
  TPluginMenuItemBlock& Block() { return *static_cast<TPluginMenuItemBlock*>(FFactory.BlockPtr()); }

  // Declared before FFactory, whose initializer copies this pointer; members are built in the
  // order of declaration.
  std::shared_ptr<TPluginMenuItems> FMenuItems = std::make_shared<TPluginMenuItems>();
  TPluginMenuItemBlockFactory FFactory{FMenuItems, FStrings};
  std::shared_ptr<TFakePluginMenuItem> FItem = std::make_shared<TFakePluginMenuItem>("Blur", true);
};

}  // namespace

TEST_F(PluginMenuItemBlock, RegisterToFilterRules) {
  EXPECT_EQ(FFactory.BlockId(), 1006);
  EXPECT_EQ(Block().BlockVersion, 1);
  const char* same = "tp.menu";
  EXPECT_EQ(Block().RegisterToFilter("tp.menu", "no.filter"), -2);
  EXPECT_EQ(Block().RegisterToFilter(same, same), -2);
  EXPECT_EQ(Block().RegisterToFilter(nullptr, "tp.filter"), -2);
  EXPECT_EQ(Block().RegisterToFilter("tp.menu", nullptr), -2);
  EXPECT_EQ(Block().RegisterToFilter("tp.filter", "tp.filter"), -2);  // a name already taken
  // Set before registering, because the new registry item takes its properties from the plugin
  // that is current at that moment.
  FInterface.Loader().Current().FProperties = PLUGIN_PROPERTY_PERMANENT;
  EXPECT_EQ(Block().RegisterToFilter("tp.menu", "tp.filter"), 0);
  EXPECT_EQ(Block().RegisterToFilter("tp.menu", "tp.filter"), -2);
  const TPluginRegistryItem* item = FInterface.Registry().Get("tp.menu");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->FKind, TPluginKind::Dummy);
  EXPECT_EQ(item->FModule.Path, "/plugins/tp.plg");
  EXPECT_EQ(item->FColorModes, AllPluginColorModes());
  EXPECT_TRUE(item->FProperties.Contains(TPluginProperty::Permanent));
  EXPECT_TRUE(item->FSelectors.IsEmpty());
  // The count covers "tp.filter" and "tp.menu", so the refused calls above left no entries behind.
  EXPECT_EQ(FInterface.Registry().GetCount(), 2);
  EXPECT_EQ(FMenuItems->ToFilterName("tp.menu"), "tp.filter");
}

TEST_F(PluginMenuItemBlock, EnabledAndCaptionThroughTheMenuName) {
  ASSERT_EQ(Block().RegisterToFilter("tp.menu", "tp.filter"), 0);
  EXPECT_EQ(Block().SetEnabled("tp.menu", 0), -2);  // no item made yet
  EXPECT_EQ(Block().GetCaption("tp.menu"), nullptr);
  FMenuItems->AddMenuItem("Filters", "tp.filter", FItem);
  // True is reported as -1 and false as 0.
  EXPECT_EQ(Block().GetEnabled("tp.menu"), -1);
  EXPECT_EQ(Block().SetEnabled("tp.menu", 0), 0);
  EXPECT_FALSE(FItem->Enabled());
  EXPECT_EQ(Block().GetEnabled("tp.menu"), 0);
  // A nonzero value other than -1 also enables the item.
  EXPECT_EQ(Block().SetEnabled("tp.menu", 7), 0);
  EXPECT_TRUE(FItem->Enabled());
  EXPECT_EQ(Block().SetCaption("tp.menu", nullptr), -2);
  EXPECT_EQ(Block().SetCaption("tp.menu", u"Blur more"), 0);
  EXPECT_EQ(FItem->Caption(), "Blur more");
  EXPECT_EQ(Text(Block().GetCaption("tp.menu")), "Blur more");
}

TEST_F(PluginMenuItemBlock, UnknownNamesAndDeletedItemsChangeNothing) {
  FMenuItems->AddMenuItem("Filters", "tp.filter", FItem);
  // The cast gives both list elements one type; a bare nullptr would stop the list's type from
  // being deduced.
  for (const char* name : {"never.registered", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(Block().SetEnabled(name, 0), -2);
    // 0 is also the answer for a disabled item, so GetEnabled alone can't tell an unknown name
    // from a disabled one.
    EXPECT_EQ(Block().GetEnabled(name), 0);
    EXPECT_EQ(Block().SetCaption(name, u"x"), -2);
    EXPECT_EQ(Block().GetCaption(name), nullptr);
  }
  EXPECT_TRUE(FItem->Enabled());
  EXPECT_EQ(FItem->Caption(), "Blur");
  ASSERT_EQ(Block().RegisterToFilter("tp.menu", "tp.filter"), 0);
  // The mapping and the object both still exist after this, yet the block must treat a deleted
  // item like one that was never made.
  FItem->Delete();
  EXPECT_EQ(Block().SetEnabled("tp.menu", 0), -2);
  EXPECT_EQ(Block().GetEnabled("tp.menu"), 0);
  EXPECT_EQ(Block().SetCaption("tp.menu", u"x"), -2);
  EXPECT_EQ(Block().GetCaption("tp.menu"), nullptr);
}
