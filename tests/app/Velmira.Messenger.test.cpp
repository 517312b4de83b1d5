#include "app/Velmira.Messenger.h"

#include "core/Velmira.MessageSubscriptions.h"
#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

namespace {

class TColorsChanged : public TNotifyMessage {};
class TLayerCountMessage : public TNotifyMessageOf<int32_t> {
  using TNotifyMessageOf::TNotifyMessageOf;
};
class TStatusMessage : public TNotifyMessageOf<QString, bool> {
  using TNotifyMessageOf::TNotifyMessageOf;
};

// Counts its instances, to see that disposed messages are freed.
class TCountedMessage : public TNotifyMessage {
public:
  static inline int Alive = 0;
  TCountedMessage() { ++Alive; }
  ~TCountedMessage() override { --Alive; }
};

} // namespace

TEST(TMessenger, DeliversToTheSubscribersOfTheExactClassInOrder) {
  TMessenger messenger;
  std::vector<std::string> received;
  const int sender = 0;
  messenger.SubscribeToMessage(MessageClassOf<TLayerCountMessage>(), [&](const void* from, const TMessageBase& m) {
    EXPECT_EQ(from, &sender);
    received.push_back("first " + std::to_string(static_cast<const TLayerCountMessage&>(m).Value()));
  });
  messenger.SubscribeToMessage(MessageClassOf<TLayerCountMessage>(), [&](const void*, const TMessageBase&) {
    received.push_back("second");
  });
  messenger.SubscribeToMessage(MessageClassOf<TNotifyMessage>(), [&](const void*, const TMessageBase&) {
    received.push_back("base class");
  });

  messenger.SendMessage(&sender, std::make_unique<TLayerCountMessage>(3));
  EXPECT_EQ(received, (std::vector<std::string>{"first 3", "second"}));
}

TEST(TMessenger, CarriesTwoValues) {
  TMessenger messenger;
  QString text;
  bool flag = false;
  messenger.SubscribeToMessage(MessageClassOf<TStatusMessage>(), [&](const void*, const TMessageBase& m) {
    const auto& status = static_cast<const TStatusMessage&>(m);
    text = status.ValueA();
    flag = status.ValueB();
  });
  const TStatusMessage kept(QStringLiteral("Loading presets"), true);
  messenger.SendMessage(nullptr, kept);
  EXPECT_EQ(text, QStringLiteral("Loading presets"));
  EXPECT_TRUE(flag);
}

TEST(TMessenger, FreesDisposedMessagesAfterDeliveryEvenWithoutSubscribers) {
  TMessenger messenger;
  int seen = 0;
  messenger.SubscribeToMessage(MessageClassOf<TCountedMessage>(), [&](const void*, const TMessageBase&) {
    EXPECT_EQ(TCountedMessage::Alive, 1);
    ++seen;
  });
  messenger.SendMessage(nullptr, std::make_unique<TCountedMessage>());
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(TCountedMessage::Alive, 0);

  TMessenger empty;
  empty.SendMessage(nullptr, std::make_unique<TCountedMessage>());
  EXPECT_EQ(TCountedMessage::Alive, 0);
}

TEST(TMessenger, UnsubscribingDuringDeliveryIsSafe) {
  TMessenger messenger;
  std::vector<int> calls;
  int32_t secondId = 0;
  int32_t firstId = 0;
  // The first listener removes itself and the next one while the message is delivered.
  firstId = messenger.SubscribeToMessage(MessageClassOf<TColorsChanged>(), [&](const void*, const TMessageBase&) {
    calls.push_back(1);
    messenger.Unsubscribe(MessageClassOf<TColorsChanged>(), firstId, true);
    messenger.Unsubscribe(MessageClassOf<TColorsChanged>(), secondId, false);
  });
  secondId = messenger.SubscribeToMessage(MessageClassOf<TColorsChanged>(), [&](const void*, const TMessageBase&) {
    calls.push_back(2);
  });
  messenger.SubscribeToMessage(MessageClassOf<TColorsChanged>(), [&](const void*, const TMessageBase&) {
    calls.push_back(3);
  });

  messenger.SendMessage(nullptr, std::make_unique<TColorsChanged>());
  messenger.SendMessage(nullptr, std::make_unique<TColorsChanged>());
  EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
}

TEST(TMessenger, ListenersMaySubscribeAndSendWhileReceiving) {
  TMessenger messenger;
  int nested = 0;
  messenger.SubscribeToMessage(MessageClassOf<TColorsChanged>(), [&](const void*, const TMessageBase&) {
    messenger.SubscribeToMessage(MessageClassOf<TLayerCountMessage>(), [&](const void*, const TMessageBase&) {
      ++nested;
    });
    messenger.SendMessage(nullptr, std::make_unique<TLayerCountMessage>(1));
  });
  messenger.SendMessage(nullptr, std::make_unique<TColorsChanged>());
  EXPECT_EQ(nested, 1);
}

TEST(TMessenger, UnknownSubscriptionsAreIgnored) {
  TMessenger messenger;
  EXPECT_NO_THROW(messenger.Unsubscribe(MessageClassOf<TColorsChanged>(), 99, true));
  const int32_t id = messenger.SubscribeToMessage(MessageClassOf<TColorsChanged>(), {});
  EXPECT_NE(id, 0);
  EXPECT_NO_THROW(messenger.Unsubscribe(MessageClassOf<TLayerCountMessage>(), id, true));
}

TEST(TMessenger, SubscriptionListWithThreeClassesLeavesNothingActiveAfterUnsubscribing) {
  TMessenger messenger;
  int calls = 0;
  TMessageSubscriptions list;
  SubscribeMessages(list, messenger, [&](const void*, const TMessageBase&) { ++calls; },
                    {MessageClassOf<TColorsChanged>(), MessageClassOf<TLayerCountMessage>(),
                     MessageClassOf<TStatusMessage>()});
  messenger.SendMessage(nullptr, std::make_unique<TColorsChanged>());
  EXPECT_EQ(calls, 1);

  UnsubscribeMessages(list, messenger);
  messenger.SendMessage(nullptr, std::make_unique<TColorsChanged>());
  messenger.SendMessage(nullptr, std::make_unique<TLayerCountMessage>(2));
  messenger.SendMessage(nullptr, std::make_unique<TStatusMessage>(QString(), false));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(list.size(), 3u);
}

TEST(TMessenger, LogsEachSendingAtVerbose) {
  TLoggerCapture capture;
  TMessenger messenger;
  messenger.SendMessage(nullptr, std::make_unique<TColorsChanged>());
  const TLayerCountMessage kept(4);
  messenger.SendMessage(nullptr, kept);
  const std::vector<TLoggedLine> expected{
      {TZTKLoggerSeverity::Verbose, QStringLiteral("{TMessenger} Sending TColorsChanged (True)")},
      {TZTKLoggerSeverity::Verbose, QStringLiteral("{TMessenger} Sending TLayerCountMessage (False)")},
  };
  EXPECT_EQ(capture.Lines(), expected);
}
