/*
 * Pins down how the messenger delivers: which listeners hear a message, in what order, who frees
 * it and what happens when a listener subscribes, unsubscribes, sends or raises during a delivery.
 * The message's class is the key for a subscription, and the number returned by subscribing is
 * needed to end it. A table of cases compares whole call sequences recorded by a fixture. The last
 * two tests bring in threads, to show that Unsubscribe returns only when its listener can no
 * longer run.
 */
#include "app/services/Velmira.Messenger.h"

#include "core/Velmira.MessageSubscriptions.h"
#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include "core/base/Core.Exception.h"
#include "core/Core.MainThread.h"

#include <QString>
#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

class TColorsChanged : public TNotifyMessage {};
// The inherited constructors take the value, and the separate class gives the message a key of its
// own.
class TLayerCountMessage : public TNotifyMessageOf<int32_t> {
  using TNotifyMessageOf::TNotifyMessageOf;
};
class TStatusMessage : public TNotifyMessageOf<QString, bool> {
  using TNotifyMessageOf::TNotifyMessageOf;
};

// Counts its instances, to see that disposed messages are freed.
class TCountedMessage : public TNotifyMessage {
public:
  // A plain int, so it suits only messages that are made and freed on one thread. The stress test
  // sends another class.
  static inline int Alive = 0;
  TCountedMessage() { ++Alive; }
  ~TCountedMessage() override { --Alive; }
};

// A logger that keeps only errors and warnings and counts what it was asked and given.
class TInfoOffLogger : public TZTKLogger {
public:
  bool Accepts(TZTKLoggerSeverity severity) const override {
    if (severity == TZTKLoggerSeverity::Info)
      ++FAsked;
    // Lower values are more severe: Info lies above Warning and is turned down.
    return severity <= TZTKLoggerSeverity::Warning;
  }
  void Log(TZTKLoggerSeverity, const QString&) override { ++FLogged; }
  int Asked() const { return FAsked; }
  int Logged() const { return FLogged; }

  // Installs one for the scope, then the default logger again.
  class TCapture {
  public:
    TCapture() {
      auto logger = std::make_unique<TInfoOffLogger>();
      // The pointer is taken before the move, since the logger then belongs to TZTKLogger. It is
      // good only until the destructor installs the next logger, so it must not be used after this
      // scope.
      FLogger = logger.get();
      TZTKLogger::SetDefault(std::move(logger));
    }
    ~TCapture() { TZTKLogger::SetDefault(std::make_unique<TZTKDefaultLogger>()); }
    TInfoOffLogger& Logger() { return *FLogger; }

  private:
    TInfoOffLogger* FLogger;
  };

private:
  // Mutable because Accepts is const but has to count its calls.
  mutable int FAsked = 0;
  int FLogged = 0;
};

// A messenger with named listeners of TCountedMessage that record their calls.
struct TDeliveryFixture {
  TMessenger messenger;
  std::vector<std::string> calls;
  std::map<std::string, int32_t> ids;

  // The listener keeps a pointer to the fixture, so the fixture must stay where it is while the
  // messenger can call it. The name is recorded before the extra action runs, which is why a
  // listener that raises still appears in the calls.
  TMessageListener Recorder(std::string name, std::function<void()> then = {}) {
    return [this, name, then](const void*, const TMessageBase&) {
      calls.push_back(name);
      if (then)
        then();
    };
  }
  int32_t Listen(const std::string& name, std::function<void()> then = {}) {
    // The ID is stored under the name so that actions can look it up later. Listening twice under
    // one name would keep only the second ID.
    return ids[name] = messenger.SubscribeToMessage(MessageClassOf<TCountedMessage>(), Recorder(name, then));
  }
  void Unsubscribe(const std::string& name, bool immediate = false) {
    // Reading with at() makes a name that never listened throw, where [] would quietly pass on ID
    // 0.
    messenger.Unsubscribe(MessageClassOf<TCountedMessage>(), ids.at(name), immediate);
  }
};

} // namespace

TEST(TMessenger, DeliversToTheSubscribersOfTheExactClassInOrder) {
  TMessenger messenger;
  std::vector<std::string> received;
  const int sender = 0;
  messenger.SubscribeToMessage(MessageClassOf<TLayerCountMessage>(), [&](const void* from, const TMessageBase& m) {
    // The sender pointer is handed through as it was given and is compared by address only.
    EXPECT_EQ(from, &sender);
    // The cast needs no check, because a listener is called only for the exact class it subscribed
    // to.
    received.push_back("first " + std::to_string(static_cast<const TLayerCountMessage&>(m).Value()));
  });
  messenger.SubscribeToMessage(MessageClassOf<TLayerCountMessage>(), [&](const void*, const TMessageBase&) {
    received.push_back("second");
  });
  // A subscription to the base class is no catch-all: it stays silent when a derived message is
  // sent.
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
  // Passed by reference, the message stays with the caller. The sends that pass a unique_ptr hand
  // it over to be freed.
  messenger.SendMessage(nullptr, kept);
  EXPECT_EQ(text, QStringLiteral("Loading presets"));
  EXPECT_TRUE(flag);
}

TEST(TMessenger, FreesDisposedMessagesAfterDeliveryEvenWithoutSubscribers) {
  TMessenger messenger;
  int seen = 0;
  messenger.SubscribeToMessage(MessageClassOf<TCountedMessage>(), [&](const void*, const TMessageBase&) {
    // One instance alive during the call means that the message has not been freed before its
    // listeners are done.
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

TEST(TMessenger, ListenersMaySubscribeAndSendWhileReceiving) {
  TMessenger messenger;
  int nested = 0;
  messenger.SubscribeToMessage(MessageClassOf<TColorsChanged>(), [&](const void*, const TMessageBase&) {
    // Subscribing and sending from inside a delivery must not block, so the messenger cannot hold
    // a plain lock while it calls listeners. The nested send starts after the new subscription and
    // therefore reaches it.
    messenger.SubscribeToMessage(MessageClassOf<TLayerCountMessage>(), [&](const void*, const TMessageBase&) {
      ++nested;
    });
    messenger.SendMessage(nullptr, std::make_unique<TLayerCountMessage>(1));
  });
  messenger.SendMessage(nullptr, std::make_unique<TColorsChanged>());
  EXPECT_EQ(nested, 1);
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
  // Unsubscribing ends the calls but leaves the three entries in the list, so its size does not
  // tell whether they are active.
  EXPECT_EQ(list.size(), 3u);
}

TEST(TMessenger, LogsEachSendingAtInfoOnlyWhenInfoIsLogged) {
  TMessenger messenger;
  {
    TLoggerCapture capture;
    messenger.SendMessage(nullptr, std::make_unique<TColorsChanged>());
    const TLayerCountMessage kept(4);
    messenger.SendMessage(nullptr, kept);
    // The word in brackets is True for a message handed over to be freed and False for one the
    // caller keeps.
    const std::vector<TLoggedLine> expected{
        {TZTKLoggerSeverity::Info, QStringLiteral("{TMessenger} Sending TColorsChanged (True)")},
        {TZTKLoggerSeverity::Info, QStringLiteral("{TMessenger} Sending TLayerCountMessage (False)")},
    };
    EXPECT_EQ(capture.Lines(), expected);
  }
  TInfoOffLogger::TCapture quiet;
  messenger.SendMessage(nullptr, std::make_unique<TColorsChanged>());
  // The messenger asks once for the send, is turned down and then logs nothing.
  EXPECT_EQ(quiet.Logger().Asked(), 1);
  EXPECT_EQ(quiet.Logger().Logged(), 0);
}

TEST(TMessenger, SendingNoMessageRaisesAnArgumentError) {
  TMessenger messenger;
  int calls = 0;
  messenger.SubscribeToMessage(MessageClassOf<TColorsChanged>(), [&](const void*, const TMessageBase&) { ++calls; });
  // The empty pointer is refused before any listener is called, so calls stays 0.
  EXPECT_THROW(messenger.SendMessage(nullptr, std::unique_ptr<TMessageBase>()), EArgumentNilError);
  EXPECT_EQ(calls, 0);
}

// The delivery rules, each case over two sends of one message class. Listeners record
// their calls; a send that raises records "caught".
TEST(TMessenger, DeliveryRules) {
  struct TCase {
    const char* name;
    std::function<void(TDeliveryFixture&)> subscribe;
    // The whole sequence over both sends, so a case also shows what the first send changed for the
    // second.
    std::vector<std::string> expected;
  };
  using F = TDeliveryFixture;
  const TCase cases[] = {
      {"listeners in subscription order, none of the base class",
       [](F& f) {
         f.Listen("A");
         f.Listen("B");
         f.messenger.SubscribeToMessage(MessageClassOf<TNotifyMessage>(), f.Recorder("base"));
       },
       {"A", "B", "A", "B"}},
      {"ids start at 1 and rise across classes",
       [](F& f) {
         EXPECT_EQ(f.Listen("A"), 1);
         // The counter is shared by all classes: this subscription takes 2, and B gets 3 although
         // it is only the second of its own class.
         EXPECT_EQ(f.messenger.SubscribeToMessage(MessageClassOf<TColorsChanged>(), f.Recorder("other")), 2);
         EXPECT_EQ(f.Listen("B"), 3);
       },
       {"A", "B", "A", "B"}},
      {"a listener that unsubscribes itself is called once, the next one still",
       [](F& f) {
         // A removes itself while it runs. The first send still gives A, B and the second only B.
         f.Listen("A", [&f] { f.Unsubscribe("A"); });
         f.Listen("B");
       },
       {"A", "B", "B"}},
      {"a listener that unsubscribes the next one prevents its call",
       [](F& f) {
         // B is removed before its turn in the first send. In the second, A unsubscribes it again
         // with an ID that is no longer known, which changes nothing.
         f.Listen("A", [&f] { f.Unsubscribe("B"); });
         f.Listen("B");
         f.Listen("C");
       },
       {"A", "C", "A", "C"}},
      {"a listener subscribed during a delivery first hears the next message",
       [](F& f) {
         f.Listen("A", [&f] {
           // N misses the message during which it was added, so the sends give A and then A, N.
           // The check keeps the second send from subscribing it again.
           if (!f.ids.contains("N"))
             f.Listen("N");
         });
       },
       {"A", "A", "N"}},
      {"a listener that raises stops the delivery and the sender sees it",
       [](F& f) {
         // The exception leaves the send at once, so B is never reached. A stays subscribed and
         // raises again the second time.
         f.Listen("A", [] { throw EVelmiraError("listener failed"); });
         f.Listen("B");
       },
       {"A", "caught", "A", "caught"}},
      {"unknown ids and classes change nothing",
       [](F& f) {
         f.Listen("A");
         f.messenger.Unsubscribe(MessageClassOf<TCountedMessage>(), 99, true);
         // ID 1 belongs to A, but under another class. Class and ID must both match, so A keeps
         // listening.
         f.messenger.Unsubscribe(MessageClassOf<TColorsChanged>(), 1, false);
       },
       {"A", "A"}},
      {"immediate and deferred removal outside a delivery both end the calls",
       [](F& f) {
         f.Listen("A");
         f.Listen("B");
         f.Listen("C");
         f.Unsubscribe("A", true);
         f.Unsubscribe("C", false);
       },
       {"B", "B"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TDeliveryFixture fixture;
    c.subscribe(fixture);
    for (int send = 0; send < 2; ++send) {
      try {
        fixture.messenger.SendMessage(nullptr, std::make_unique<TCountedMessage>());
      } catch (const EVelmiraError&) {
        fixture.calls.push_back("caught");
      }
      // Holds after a send that raised as well: the message is freed on the way out of the
      // exception too.
      EXPECT_EQ(TCountedMessage::Alive, 0);
    }
    EXPECT_EQ(fixture.calls, c.expected);
  }
}

// A listener on a worker that waits for the main thread while the main thread unsubscribes
// it: the main thread serves the hand-over while it waits, and neither blocks for good.
TEST(TMessenger, UnsubscribeOnTheMainThreadServesAListenerWaitingForIt) {
  TMessenger messenger;
  std::atomic<bool> entered{false};
  bool ranOnMain = false;
  const int32_t id = messenger.SubscribeToMessage(MessageClassOf<TColorsChanged>(), [&](const void*, const TMessageBase&) {
    // Set before the hand-over, so that the main thread moves on while this listener is still in
    // the middle of its call.
    entered = true;
    TMainThread::Synchronize([&] { ranOnMain = TMainThread::IsMainThread(); });
  });
  std::thread worker([&] { messenger.SendMessage(nullptr, std::make_unique<TColorsChanged>()); });
  // Without this wait Unsubscribe could come first, the listener would never run and ranOnMain
  // would stay false.
  while (!entered)
    std::this_thread::yield();
  messenger.Unsubscribe(MessageClassOf<TColorsChanged>(), id, false);
  // A plain bool is enough, as the handed-over function writes it on the main thread, where it is
  // also read.
  EXPECT_TRUE(ranOnMain);
  worker.join();
}

// Eight threads send while the main thread subscribes and unsubscribes listeners whose
// owners it destroys right after Unsubscribe returned: no listener may run after that.
TEST(TMessengerStress, NoListenerRunsAfterItsUnsubscribeReturned) {
  struct TOwner {
    std::atomic<bool> Unsubscribed{false};
    std::atomic<int> Calls{0};
  };
  TMessenger messenger;
  std::atomic<bool> stop{false};
  std::atomic<int> lateCalls{0};
  std::vector<std::thread> senders;
  for (int t = 0; t < 8; ++t)
    senders.emplace_back([&] {
      while (!stop.load(std::memory_order_relaxed))
        messenger.SendMessage(nullptr, std::make_unique<TLayerCountMessage>(1));
    });
  // This owner stays subscribed through all rounds. Its count proves that the senders really
  // delivered something, without which zero late calls would mean little.
  std::unique_ptr<TOwner> kept = std::make_unique<TOwner>();
  const int32_t keptId = messenger.SubscribeToMessage(
      MessageClassOf<TLayerCountMessage>(),
      [owner = kept.get()](const void*, const TMessageBase&) { owner->Calls.fetch_add(1, std::memory_order_relaxed); });
  for (int round = 0; round < 3000; ++round) {
    auto owner = std::make_unique<TOwner>();
    const int32_t id = messenger.SubscribeToMessage(
        MessageClassOf<TLayerCountMessage>(), [o = owner.get(), &lateCalls](const void*, const TMessageBase& m) {
          // The flag is set only after Unsubscribe has returned, so a listener that finds it true
          // has run too late.
          if (o->Unsubscribed.load())
            lateCalls.fetch_add(1);
          o->Calls.fetch_add(static_cast<const TLayerCountMessage&>(m).Value(), std::memory_order_relaxed);
        });
    // Every third round gives the senders a chance to run while the listener is subscribed. The
    // other rounds unsubscribe at once, which varies the timing.
    if (round % 3 == 0)
      std::this_thread::yield();
    // Even rounds remove at once and odd rounds deferred, 1500 of each. The owner dies at the end
    // of the round, so both ways must give the same promise.
    messenger.Unsubscribe(MessageClassOf<TLayerCountMessage>(), id, round % 2 == 0);
    owner->Unsubscribed = true;
  }
  // The senders loop until they see this, so it has to come before the joins.
  stop = true;
  for (std::thread& sender : senders)
    sender.join();
  messenger.Unsubscribe(MessageClassOf<TLayerCountMessage>(), keptId, true);
  EXPECT_EQ(lateCalls.load(), 0);
  EXPECT_GT(kept->Calls.load(), 0);
}
