/*
 * Checks that an event list owns its items and frees them when it is destroyed, and that
 * protection starts off and stays off when copied. Items count their own destruction in an int of
 * the test, which must outlive the list.
 */
#include "files/Core.Events.h"

#include <gtest/gtest.h>

namespace {

// An item that says when it is freed.
class TCountedItem : public TEventsItem {
public:
  explicit TCountedItem(int& freed) : FFreed(freed) {}
  ~TCountedItem() override { ++FFreed; }

private:
  int& FFreed;
};

}  // namespace

TEST(Events, OwnsItsItemsInRecordingOrder) {
  int freed = 0;
  {
    TEvents events;
    EXPECT_EQ(events.Count(), 0);
    auto first = std::make_unique<TCountedItem>(freed);
    TEventsItem* firstItem = first.get();
    events.Add(std::move(first));
    // Null is dropped without taking an index, so the count ends at 2 and index 2 is already out
    // of range.
    events.Add(nullptr);
    events.Add(std::make_unique<TCountedItem>(freed));
    EXPECT_EQ(events.Count(), 2);
    EXPECT_EQ(events.GetItem(0), firstItem);
    EXPECT_EQ(events.GetItem(-1), nullptr);
    EXPECT_EQ(events.GetItem(2), nullptr);
    EXPECT_EQ(freed, 0);
  }
  EXPECT_EQ(freed, 2);
}

TEST(Events, ProtectionStartsOffAndCopies) {
  TEvents source, copy;
  EXPECT_FALSE(source.Protection().Enabled());
  EXPECT_EQ(source.Protection().Kind(), TEventsProtectionKind::None);
  EXPECT_EQ(source.Protection().PasswordHash(), 0u);
  copy.Protection().CopyFrom(source.Protection());
  EXPECT_FALSE(copy.Protection().Enabled());
}
