/*
 * Subscribes message classes through a recording messenger and checks the pairs of class and
 * identifier kept in the list. Subscribing appends one pair per class in the order given, and
 * unsubscribing hands those pairs back to the messenger.
 */
#include "core/Velmira.MessageSubscriptions.h"

#include "tests/support/Velmira.TestMessenger.h"

#include <gtest/gtest.h>


namespace {

// The messages add no members; only their types matter, as the source of the class values below.
class TFirstMessage : public TNotifyMessage {};
class TSecondMessage : public TNotifyMessage {};
class TThirdMessage : public TNotifyMessage {};

const TMessageClass First = MessageClassOf<TFirstMessage>();
const TMessageClass Second = MessageClassOf<TSecondMessage>();
const TMessageClass Third = MessageClassOf<TThirdMessage>();

} // namespace

TEST(MessageSubscriptions, SubscribesInOrderAndStoresTheIdentifiers) {
  TTestMessenger messenger;
  TMessageSubscriptions list;
  SubscribeMessages(list, messenger, {}, {First, Second, Third});
  EXPECT_EQ(messenger.Subscribed, (std::vector<TMessageClass>{First, Second, Third}));
  EXPECT_EQ(list, (TMessageSubscriptions{{First, 1}, {Second, 2}, {Third, 3}}));
}

TEST(MessageSubscriptions, UnsubscribesEveryPairNotImmediatelyAndKeepsThem) {
  TTestMessenger messenger;
  TMessageSubscriptions list;
  SubscribeMessages(list, messenger, {}, {First, Second});
  UnsubscribeMessages(list, messenger);
  EXPECT_EQ(messenger.Unsubscribed, (std::vector<TTestMessenger::TUnsubscription>{{First, 1, false}, {Second, 2, false}}));
  // The pairs stay in the list after unsubscribing. As subscribing appends, a caller that reuses
  // the list has to clear it first.
  EXPECT_EQ(list.size(), 2u);
}

TEST(MessageSubscriptions, UnsubscribingAnEmptyListDoesNothing) {
  TTestMessenger messenger;
  UnsubscribeMessages({}, messenger);
  EXPECT_TRUE(messenger.Unsubscribed.empty());
}

TEST(MessageSubscriptions, ASecondCallSubscribesOnlyTheNewClasses) {
  TTestMessenger messenger;
  TMessageSubscriptions list;
  SubscribeMessages(list, messenger, {}, {First});
  SubscribeMessages(list, messenger, {}, {Second});
  EXPECT_EQ(messenger.Subscribed, (std::vector<TMessageClass>{First, Second}));
  // First keeps identifier 1, so the second call did not subscribe it again.
  EXPECT_EQ(list, (TMessageSubscriptions{{First, 1}, {Second, 2}}));
}
