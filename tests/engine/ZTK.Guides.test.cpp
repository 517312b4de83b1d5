/*
 * Exercises the guides list as a plain ordered sequence: adding, replacing, deleting and clearing
 * by index. Bad indexes are treated in two ways: Delete ignores them, while GetItem and SetItem
 * raise.
 */
#include "engine/ZTK.Guides.h"

#include <gtest/gtest.h>

namespace {

using enum TZTKGuideOrientation;

}  // namespace

TEST(ZTKGuides, KeepsDuplicatesInInsertionOrder) {
  TZTKGuidesCollection guides;
  EXPECT_EQ(guides.Add(Vertical, 10), (TZTKGuideItem{Vertical, 10}));
  guides.Add(Vertical, 10);
  guides.Add(Horizontal, 3);
  ASSERT_EQ(guides.Count(), 3);
  EXPECT_EQ(guides.GetItem(0), (TZTKGuideItem{Vertical, 10}));
  EXPECT_EQ(guides.GetItem(1), (TZTKGuideItem{Vertical, 10}));
  EXPECT_EQ(guides.GetItem(2), (TZTKGuideItem{Horizontal, 3}));
}

TEST(ZTKGuides, SetItemReplacesTheGuide) {
  TZTKGuidesCollection guides;
  guides.Add(Vertical, 1);
  guides.SetItem(0, {Horizontal, 7});
  EXPECT_EQ(guides.GetItem(0), (TZTKGuideItem{Horizontal, 7}));
}

// Both neighbours of the valid range are tried, -1 and Count(). After Delete(0) the later guide
// moves down, so index 0 then holds position 2.
TEST(ZTKGuides, DeleteOutsideTheListDoesNothing) {
  TZTKGuidesCollection guides;
  guides.Add(Vertical, 1);
  guides.Add(Vertical, 2);
  guides.Delete(-1);
  guides.Delete(guides.Count());
  EXPECT_EQ(guides.Count(), 2);
  guides.Delete(0);
  ASSERT_EQ(guides.Count(), 1);
  EXPECT_EQ(guides.GetItem(0).Position, 2);
  guides.Clear();
  EXPECT_EQ(guides.Count(), 0);
}

TEST(ZTKGuides, IndexesOutsideTheListRaiseAndChangeNothing) {
  TZTKGuidesCollection guides;
  guides.Add(Vertical, 5);
  for (int32_t index : {-1, 1, 100}) {
    SCOPED_TRACE(index);
    // A try block is used here instead of EXPECT_THROW because the message is checked too: it has
    // to name the Index argument.
    try {
      guides.GetItem(index);
      ADD_FAILURE() << "GetItem did not raise";
    } catch (const EZTKArgumentOutOfRange& e) {
      EXPECT_TRUE(e.Message().contains(QStringLiteral("Index")));
    }
    EXPECT_THROW(guides.SetItem(index, {Horizontal, 9}), EZTKArgumentOutOfRange);
  }
  // The failed SetItem calls must not have grown the list or touched its one guide.
  ASSERT_EQ(guides.Count(), 1);
  EXPECT_EQ(guides.GetItem(0), (TZTKGuideItem{Vertical, 5}));
}
