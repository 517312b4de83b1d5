#include "core/Velmira.MessageSubscriptions.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

class TFirstMessage : public TNotifyMessage {};
class TSecondMessage : public TNotifyMessage {};
class TThirdMessage : public TNotifyMessage {};

// Records the calls it receives and answers identifiers 10, 11, ...
class TRecordingMessenger : public IMessenger {
public:
  std::vector<TMessageClass> Subscribed;
  std::vector<std::tuple<TMessageClass, int32_t, bool>> Unsubscribed;

  int32_t SubscribeToMessage(TMessageClass messageClass, TMessageListener) override {
    Subscribed.push_back(messageClass);
    return 9 + static_cast<int32_t>(Subscribed.size());
  }
  void Unsubscribe(TMessageClass messageClass, int32_t id, bool immediate) override {
    Unsubscribed.emplace_back(messageClass, id, immediate);
  }
  void SendMessage(const void*, std::unique_ptr<TMessageBase>) override {}
  void SendMessage(const void*, const TMessageBase&) override {}
};

const TMessageClass First = MessageClassOf<TFirstMessage>();
const TMessageClass Second = MessageClassOf<TSecondMessage>();
const TMessageClass Third = MessageClassOf<TThirdMessage>();

} // namespace

TEST(MessageSubscriptions, SubscribesInOrderAndStoresTheIdentifiers) {
  TRecordingMessenger messenger;
  TMessageSubscriptions list;
  SubscribeMessages(list, messenger, {}, {First, Second, Third});
  EXPECT_EQ(messenger.Subscribed, (std::vector<TMessageClass>{First, Second, Third}));
  EXPECT_EQ(list, (TMessageSubscriptions{{First, 10}, {Second, 11}, {Third, 12}}));
}

TEST(MessageSubscriptions, UnsubscribesEveryPairNotImmediatelyAndKeepsThem) {
  TRecordingMessenger messenger;
  TMessageSubscriptions list;
  SubscribeMessages(list, messenger, {}, {First, Second});
  UnsubscribeMessages(list, messenger);
  using TCall = std::tuple<TMessageClass, int32_t, bool>;
  EXPECT_EQ(messenger.Unsubscribed, (std::vector<TCall>{{First, 10, false}, {Second, 11, false}}));
  EXPECT_EQ(list.size(), 2u);
}

TEST(MessageSubscriptions, UnsubscribingAnEmptyListDoesNothing) {
  TRecordingMessenger messenger;
  UnsubscribeMessages({}, messenger);
  EXPECT_TRUE(messenger.Unsubscribed.empty());
}

TEST(MessageSubscriptions, ASecondCallSubscribesOnlyTheNewClasses) {
  TRecordingMessenger messenger;
  TMessageSubscriptions list;
  SubscribeMessages(list, messenger, {}, {First});
  SubscribeMessages(list, messenger, {}, {Second});
  EXPECT_EQ(messenger.Subscribed, (std::vector<TMessageClass>{First, Second}));
  EXPECT_EQ(list, (TMessageSubscriptions{{First, 10}, {Second, 11}}));
}
