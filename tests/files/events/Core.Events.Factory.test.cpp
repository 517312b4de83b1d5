/*
 * Pins down the numeric keys of commands, tools and presets, and how a key leads to an item class
 * and back. Keys are an enum value added to the base of its range, 1000, 2000 or 3000, and the
 * registry maps them to classes.
 */
#include "files/events/Core.Events.Factory.h"

#include "tests/support/Core.Events.TestItems.h"

#include <gtest/gtest.h>

TEST(EventsFactory, KeysOfTheThreeRanges) {
  EXPECT_EQ(CommandEventsItemId(TCommandName::NewDocument), 1000);
  EXPECT_EQ(CommandEventsItemId(TCommandName::NewLayer), 1004);
  EXPECT_EQ(CommandEventsItemId(TCommandName::SaveDocument), 1006);
  EXPECT_EQ(CommandEventsItemId(TCommandName::CutToClipboard), 1037);
  EXPECT_EQ(CommandEventsItemId(TCommandName::SetActiveLayer), 1063);
  EXPECT_EQ(EventsItemIdToCommandName(1083), TCommandName::CloneDocument);
  EXPECT_EQ(EventsItemIdToCommandName(1084), std::nullopt);
  EXPECT_EQ(EventsItemIdToCommandName(1006), TCommandName::SaveDocument);
  // 256 past the base: an offset cut to one byte would become 0 and pass for NewDocument.
  EXPECT_EQ(EventsItemIdToCommandName(1256), std::nullopt);
  EXPECT_EQ(EventsItemIdToCommandName(999), std::nullopt);
  EXPECT_TRUE(IsCommandEventsItemId(1000));
  // The range check accepts keys with no command behind them, such as 1999, while the lookup
  // already ends after 1083.
  EXPECT_TRUE(IsCommandEventsItemId(1999));
  EXPECT_FALSE(IsCommandEventsItemId(2000));
  EXPECT_EQ(ToolEventsKey(TToolEventsID::MoveLayer), 2000);
  EXPECT_EQ(ToolEventsKey(TToolEventsID::Brush), 2014);
  EXPECT_EQ(ToolEventsKey(TToolEventsID::Stamp), 2016);
  EXPECT_EQ(ToolEventsIDFromKey(2015), TToolEventsID::Eraser);
  EXPECT_EQ(ToolEventsIDFromKey(2017), std::nullopt);
  EXPECT_TRUE(IsToolEventsKey(2999));
  EXPECT_EQ(PresetEventsKey(TPresetEventsID::Gradient), 3003);
  EXPECT_EQ(PresetEventsIDFromKey(3002), TPresetEventsID::Imagestamp);
  EXPECT_FALSE(IsPresetEventsKey(2999));
  EXPECT_TRUE(IsPresetEventsKey(3999));
  EXPECT_FALSE(IsPresetEventsKey(4000));
}

TEST(EventsFactory, FirstRegistrationWinsAndClassesMatchExactly) {
  RegisterTestEventsItems();
  // Has no effect, as the key is taken: it still creates a TTestEventsItem, and the empty class
  // keeps its own key.
  RegisterEventsItem<TEmptyTestEventsItem>(TestEventsItemKey);
  EXPECT_TRUE(IsEventsKeyRegistered(TestEventsItemKey));
  const auto item = CreateEventsItem(TestEventsItemKey);
  ASSERT_TRUE(std::dynamic_pointer_cast<TTestEventsItem>(item));
  EXPECT_EQ(std::static_pointer_cast<TTestEventsItem>(item)->FInteger, 7);  // defaults set
  EXPECT_EQ(GetEventsItemKey(typeid(TTestEventsItem)), TestEventsItemKey);
  EXPECT_EQ(GetEventsItemKey(typeid(TEmptyTestEventsItem)), EmptyTestEventsItemKey);
  // Lookup goes by exact type, so a derived class is not mistaken for its registered base.
  EXPECT_EQ(GetEventsItemKey(typeid(TDerivedTestEventsItem)), InvalidEventsItemID);
  EXPECT_FALSE(IsEventsItemRegistered(typeid(TDerivedTestEventsItem)));
  EXPECT_EQ(CreateEventsItem(1999), nullptr);
  EXPECT_FALSE(IsEventsKeyRegistered(-1));
}
