/*
 * Checks the items that record layer, guide and selection moves, and the executors that replay the
 * layer and guide ones. The item tests need no document: they create items by key, reset them and
 * pass one through a stream. The replay tests hand an item to an executor built from the fixture's
 * services and then read the layer or guide, the history and the newly recorded event. A replay
 * that cannot be done has to answer false and leave all of these as they were.
 */
#include "tools/move/Velmira.Tools.Move.Guide.EventsExecutor.h"
#include "tools/move/Velmira.Tools.Move.Layer.EventsExecutor.h"

#include "core/Core.MemoryStream.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/tools/move/Velmira.Tools.Move.TestKit.h"

#include <gtest/gtest.h>

namespace {

class MoveToolEvents : public TMoveToolTest {
protected:
  // Builds a new executor for each call, so nothing carries over from one replay to the next.
  TMoveToolLayerEventsExecutor LayerExecutor() { return TMoveToolLayerEventsExecutor(Tool.Services()); }
  TMoveToolGuideEventsExecutor GuideExecutor() { return TMoveToolGuideEventsExecutor(Tool.Services()); }
};

TEST(MoveToolEventsItems, KeysPropertiesAndDefaults) {
  // The kinds are registered first, because CreateEventsItem is then asked for them by key alone.
  RegisterMoveToolLayerEventsItem();
  RegisterMoveToolGuideEventsItem();
  RegisterMoveToolSelectionEventsItem();
  const struct {
    TToolEventsID ID;
    int32_t Key;
    std::vector<QString> Names;
  } cases[] = {
      {TToolEventsID::MoveLayer, 2000, {QStringLiteral("LayerIndex"), QStringLiteral("MoveOffset")}},
      {TToolEventsID::MoveGuide, 2001, {QStringLiteral("GuideIndex"), QStringLiteral("MoveOffset")}},
      {TToolEventsID::MoveSelection, 2002,
       {QStringLiteral("LayerIndex"), QStringLiteral("MoveOffset"), QStringLiteral("ClearColor")}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToolEventsKey(c.ID), c.Key);
    const std::shared_ptr<TEventsItem> item = CreateEventsItem(c.Key);
    ASSERT_TRUE(item) << c.Key;
    std::vector<QString> names;
    for (const TEventsProperty& property : item->Properties())
      names.push_back(property.Name);
    // Whole lists are compared, so the order of the properties counts as well as their names.
    EXPECT_EQ(names, c.Names) << c.Key;
  }
  // Built with values off the defaults, so SetDefaults has to turn 7 into -1 and (15, -4) into (0,
  // 0).
  TMoveToolLayerEventsItem layer(7, {15, -4});
  layer.SetDefaults();
  EXPECT_EQ(layer.LayerIndex(), -1);
  EXPECT_EQ(layer.MoveOffset(), (TPoint{0, 0}));
  TMoveToolSelectionEventsItem selection(3, {1, 2}, TColorRGB8{9, 8, 7});
  EXPECT_EQ(selection.ClearColor(), (TColorRGB8{9, 8, 7}));
  selection.SetDefaults();
  EXPECT_EQ(selection.ClearColor(), (TColorRGB8{0, 0, 0}));
  EXPECT_EQ(selection.LayerIndex(), -1);
}

TEST(MoveToolEventsItems, ItemsStreamAndReadBackTheirValues) {
  RegisterMoveToolGuideEventsItem();
  // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int
  // before the minus is applied. Both limits must survive the stream.
  TMoveToolGuideEventsItem saved(4, {-2147483647 - 1, 2147483647});
  TMemoryStream stream;
  saved.SaveTo(&stream);
  // Saving leaves the position behind the written data; without going back, LoadFrom would start
  // reading there.
  stream.Seek(0, TSeekOrigin::Beginning);
  const std::shared_ptr<TEventsItem> read = CreateEventsItem(2001);
  ASSERT_TRUE(read->LoadFrom(&stream));
  const auto& guide = dynamic_cast<const TMoveToolGuideEventsItem&>(*read);
  EXPECT_EQ(guide.GuideIndex(), 4);
  EXPECT_EQ(guide.MoveOffset(), (TPoint{-2147483647 - 1, 2147483647}));
}

TEST_F(MoveToolEvents, ARecordedLayerMoveReplaysExactlyBesideAGuide) {
  SetSnap(true);
  TPixelLayer* layer = AddLayer({50, 50, 90, 80});
  Data().Grid().AddGuide(66, TZTKGuideOrientation::Vertical);
  const auto item = std::make_shared<TMoveToolLayerEventsItem>(layer->Index(), TPoint{15, -4});
  const int32_t entries = Data().History().EntryCount();
  EXPECT_TRUE(LayerExecutor().Execute(item));
  // The left edge goes from 50 to 65, one pixel short of the guide at 66. Snapping is on, yet the
  // replay must keep to the recorded 15 and not be pulled to 16.
  EXPECT_EQ(Corner(layer), (TPoint{65, 46}));
  EXPECT_EQ(Data().History().EntryCount(), entries + 1);
  EXPECT_EQ(LastCaption(), QStringLiteral("Move layer"));
  ASSERT_EQ(Recorded<TMoveToolLayerEventsItem>().size(), 1u);
  EXPECT_EQ(Recorded<TMoveToolLayerEventsItem>()[0]->MoveOffset(), (TPoint{15, -4}));
  // Unlike a drag with the mouse, a replay shows no quick info.
  EXPECT_TRUE(Services.QuickInfo->Calls().isEmpty());
}

TEST_F(MoveToolEvents, AMissingIndexOrADefaultItemAnswersFalseAndChangesNothing) {
  TPixelLayer* layer = AddLayer({50, 50, 90, 80});
  Data().Grid().AddGuide(66, TZTKGuideOrientation::Vertical);
  const int32_t entries = Data().History().EntryCount();
  RegisterMoveToolLayerEventsItem();
  RegisterMoveToolGuideEventsItem();
  // A newly created item still has index -1, which names no layer; the guide item below is refused
  // for the same reason.
  EXPECT_FALSE(LayerExecutor().Execute(CreateEventsItem(2000)));
  EXPECT_FALSE(LayerExecutor().Execute(std::make_shared<TMoveToolLayerEventsItem>(5, TPoint{1, 1})));
  EXPECT_FALSE(GuideExecutor().Execute(CreateEventsItem(2001)));
  // The one guide has index 0, so 1 is the first index out of range.
  EXPECT_FALSE(GuideExecutor().Execute(std::make_shared<TMoveToolGuideEventsItem>(1, TPoint{1, 1})));
  // An item of the other kind is refused too, although its index 0 would exist.
  EXPECT_FALSE(LayerExecutor().Execute(std::make_shared<TMoveToolGuideEventsItem>(0, TPoint{1, 1})));
  EXPECT_FALSE(LayerExecutor().CanExecute(*CreateEventsItem(2001)));
  EXPECT_TRUE(GuideExecutor().CanExecute(*CreateEventsItem(2001)));
  EXPECT_EQ(Data().History().EntryCount(), entries);
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_EQ(Corner(layer), (TPoint{50, 50}));
}

TEST_F(MoveToolEvents, AGuideReplayMovesItsAxisOnly) {
  AddLayer({0, 0, 10, 10});
  Data().Grid().AddGuide(66, TZTKGuideOrientation::Horizontal);
  EXPECT_TRUE(GuideExecutor().Execute(std::make_shared<TMoveToolGuideEventsItem>(0, TPoint{40, -6})));
  // A horizontal guide takes the vertical part alone: 66 - 6 = 60. The unused 40 is still
  // recorded, so the item keeps the full offset.
  EXPECT_EQ(Data().Grid().GetGuide(0).Position, 60);
  EXPECT_EQ(LastCaption(), QStringLiteral("Drag guide"));
  ASSERT_EQ(Recorded<TMoveToolGuideEventsItem>().size(), 1u);
  EXPECT_EQ(Recorded<TMoveToolGuideEventsItem>()[0]->MoveOffset(), (TPoint{40, -6}));
}

TEST_F(MoveToolEvents, NoActiveDocumentReplaysNothing) {
  RegisterMoveToolLayerEventsItem();
  // Both executors look for the active document when they run, so closing all of them must lead to
  // false and not to an exception.
  Services.Documents->CloseAll();
  EXPECT_FALSE(LayerExecutor().Execute(std::make_shared<TMoveToolLayerEventsItem>(0, TPoint{1, 1})));
  EXPECT_FALSE(GuideExecutor().Execute(std::make_shared<TMoveToolGuideEventsItem>(0, TPoint{1, 1})));
}

}  // namespace
