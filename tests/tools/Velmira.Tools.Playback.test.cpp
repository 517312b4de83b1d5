/*
 * Drives the playback tool with a scripted player that runs in the caller's thread, sends one
 * progress message per item and ends with the status the test chose. Tool and player share one
 * messenger and one set of documents, so a progress message has reached the tool before the player
 * asks for its percentage, and a document the player opens is the one the tool finds active. The
 * player calls back into the tool through a plain pointer, which the fixture sets before a test
 * plays anything.
 */
#include "tools/Velmira.Tools.Playback.h"

#include "document/Core.DocumentData.h"
#include "files/events/Core.Events.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <map>

namespace {
class TPlaybackDocument : public IDocument {
public:
  explicit TPlaybackDocument(int32_t id)
      : FID(id), FData(QStringLiteral("Played"), 8, 8, 72, TZTKColorMode::RGB8, false, QStringLiteral("Velmira")) {}
  int32_t ID() const override { return FID; }
  TDocumentData* Data() const override { return &FData; }
  void Select(TDocumentSelectOption) override {}
  int32_t GetAngle() const override { return 0; }
  void SetAngle(int32_t) override {}
  void Update(const TRect&, TDocumentUpdateOption) override {}
  TPoint Convert(TPoint point, TDocumentConvertOption) override { return point; }

private:
  int32_t FID;
  // Mutable because Data() is const in the interface yet hands out a pointer through which the
  // tool may change the document, such as its protection.
  mutable TDocumentData FData;
};

// Keeps documents ordered by id and counts the one with the highest id as active, so the document
// opened last is active without any selecting.
class TPlaybackDocuments : public IDocuments {
public:
  // The count comes first because operator[] would insert a null document for an unknown id, which
  // GetActive() could then return and which would shift the next id.
  std::shared_ptr<IDocument> Get(int32_t id) override { return FOpen.count(id) ? FOpen[id] : nullptr; }
  std::shared_ptr<IDocument> GetActive() override { return FOpen.empty() ? nullptr : FOpen.rbegin()->second; }
  std::vector<std::shared_ptr<IDocument>> GetAll() override {
    std::vector<std::shared_ptr<IDocument>> all;
    for (const auto& [id, document] : FOpen)
      all.push_back(document);
    return all;
  }
  void Update(int32_t) override {}
  std::shared_ptr<IDocument> Open() {
    // Ids run 1, 2, 3 and stay unique only because nothing is ever erased from the map.
    const int32_t id = int32_t(FOpen.size()) + 1;
    return FOpen[id] = std::make_shared<TPlaybackDocument>(id);
  }

private:
  std::map<int32_t, std::shared_ptr<IDocument>> FOpen;
};

// Counts blocks per member and keeps the exceptions of each block.
class TPlaybackInteraction : public IUserInteraction {
public:
  void Block(TInteractions interactions) override { Change(interactions, 1); }
  void Unblock(TInteractions interactions) override { Change(interactions, -1); }
  bool IsBlocked(TInteraction interaction) override { return Counts[size_t(interaction)] > 0; }
  void Block(TInteractions interactions, const TBlockExceptions& exceptions) override {
    Exceptions.push_back(exceptions);
    Change(interactions, 1);
  }

  // Indexed by the value of TInteraction, with Application at 3. A count may pass 1 when blocks
  // nest, and an Unblock without its Block would leave -1, which the whole-array comparisons show.
  std::array<int, 4> Counts{};
  std::vector<TBlockExceptions> Exceptions;

private:
  void Change(TInteractions interactions, int delta) {
    for (size_t i = 0; i < 4; ++i)
      if (interactions.Contains(TInteraction(i)))
        Counts[i] += delta;
  }
};

// Plays by reporting progress for each item and, when told, opening a document per item.
class TScriptedPlayer : public IEventsPlayer {
public:
  TScriptedPlayer(std::shared_ptr<IMessenger> messenger, TPlaybackDocuments& documents)
      : FMessenger(std::move(messenger)), FDocuments(documents) {}

  // Ignores the start index and leaves the items in the recording. A document is opened before the
  // item's message goes out, so the tool sees it by the time it handles the progress.
  bool Play(TEvents* events, int32_t) override {
    Status = TEventsPlayerStatus::Playing;
    const int32_t total = events->Count();
    for (int32_t i = 0; i < total; ++i) {
      if (OpensDocuments)
        FDocuments.Open();
      FMessenger->SendMessage(this, TEventsPlayerProgressMessage(total, i + 1));
      // Read straight after the message, so each entry is the percentage the tool worked out from
      // that message. Tool must not be null here.
      Progress.push_back(Tool->GetProgress());
    }
    // Set before returning, so that a tool asking GetStatus() after Play() sees the end and no
    // longer Playing.
    Status = EndStatus;
    return EndStatus == TEventsPlayerStatus::Finished;
  }
  bool Pause() override { return ++Paused, true; }
  bool Resume() override { return ++Resumed, true; }
  bool Cancel() override { return ++Canceled, true; }
  TEventsPlayerStatus GetStatus() const override { return Status; }
  TEventsPlayerStatistics GetStatistics() const override { return {std::chrono::milliseconds(5), 4, 3}; }

  TEventsPlayerStatus Status = TEventsPlayerStatus::Idle;
  TEventsPlayerStatus EndStatus = TEventsPlayerStatus::Finished;
  bool OpensDocuments = false;
  IPlaybackTool* Tool = nullptr;
  std::vector<int32_t> Progress;
  int Paused = 0, Resumed = 0, Canceled = 0;

private:
  std::shared_ptr<IMessenger> FMessenger;
  TPlaybackDocuments& FDocuments;
};
}  // namespace

class PlaybackTool : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    // The tool exists only after the player, which is why the pointer is set here and not passed
    // to the player's constructor.
    Player->Tool = &Tool;
    Tool.Initialize();
  }

  // A recording of count items, protected when asked.
  std::unique_ptr<TEvents> Recording(int32_t count, bool protect) {
    auto events = std::make_unique<TEvents>();
    for (int32_t i = 0; i < count; ++i)
      events->Add(std::make_shared<TEmptyItem>());
    if (protect)
      events->Protection().ProtectFull();
    return events;
  }

  class TEmptyItem : public TEventsItem {
  public:
    void SetDefaults() override {}
  };

  // The order of these members matters: the player is built from the messenger and the documents,
  // and the tool from all four. Destruction runs the other way, so the tool goes before the
  // objects it was given.
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TPlaybackDocuments> Documents = std::make_shared<TPlaybackDocuments>();
  std::shared_ptr<TPlaybackInteraction> Interaction = std::make_shared<TPlaybackInteraction>();
  std::shared_ptr<TScriptedPlayer> Player = std::make_shared<TScriptedPlayer>(Messenger, *Documents);
  TPlaybackTool Tool{Documents, Messenger, nullptr, Interaction, Player};
};

TEST_F(PlaybackTool, NameAndControlsReachThePlayer) {
  EXPECT_EQ(Tool.Name(), TToolName::Playback);
  Tool.Pause();
  Tool.Resume();
  Tool.Cancel();
  EXPECT_EQ(Player->Paused, 1);
  EXPECT_EQ(Player->Resumed, 1);
  EXPECT_EQ(Player->Canceled, 1);
}

TEST_F(PlaybackTool, ProgressIsAPercentageOfTheItems) {
  auto events = Recording(4, false);
  Tool.Play(events.get(), 0);
  // With four items the messages say 1 to 4 of 4, hence steps of 25.
  EXPECT_EQ(Player->Progress, (std::vector<int32_t>{25, 50, 75, 100}));
  Tool.Deactivated();
  EXPECT_EQ(Tool.GetProgress(), 0);
}

TEST_F(PlaybackTool, ActivatedBlocksAllButTheOptionsPalette) {
  Tool.Activated();
  EXPECT_EQ(Interaction->Counts, (std::array<int, 4>{1, 1, 1, 0}));
  ASSERT_EQ(Interaction->Exceptions.size(), 1u);
  // The exceptions arrive only through the two-argument Block(), so this also shows that the tool
  // used that overload, and used it once.
  EXPECT_EQ(Interaction->Exceptions[0], QStringList{QStringLiteral("Palette.Options")});
  Tool.Deactivated();
  EXPECT_EQ(Interaction->Counts, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(PlaybackTool, ABlockedApplicationIsFreedWhileActiveAndBlockedAgainAfter) {
  // Brings the Application count to 1 before the tool starts. Activated() has to take it to 0 and
  // Deactivated() back to 1, while the other three counts go up and return to 0.
  Interaction->Block({TInteraction::Application});
  Tool.Activated();
  EXPECT_FALSE(Interaction->IsBlocked(TInteraction::Application));
  Tool.Deactivated();
  EXPECT_TRUE(Interaction->IsBlocked(TInteraction::Application));
  EXPECT_EQ(Interaction->Counts, (std::array<int, 4>{0, 0, 0, 1}));
}

TEST_F(PlaybackTool, ClosingIsRefusedOnlyWhilePlaying) {
  for (const auto& [status, allowed] : std::vector<std::pair<TEventsPlayerStatus, bool>>{
           {TEventsPlayerStatus::Playing, false},
           {TEventsPlayerStatus::Paused, true},
           {TEventsPlayerStatus::Idle, true},
           {TEventsPlayerStatus::Finished, true},
           {TEventsPlayerStatus::Canceled, true},
           {TEventsPlayerStatus::Error, true}}) {
    Player->Status = status;
    // Starts as the opposite of the expected answer, so a tool that left the argument untouched
    // would fail in every row.
    bool canClose = !allowed;
    Tool.DocumentClose(1, canClose);
    EXPECT_EQ(canClose, allowed) << int(status);
  }
}

TEST_F(PlaybackTool, AProtectedRecordingProtectsTheDocumentItCreated) {
  struct Case {
    const char* name;
    bool protect;
    bool opens;
    TEventsPlayerStatus end;
    bool protectedResult;
  };
  const Case cases[] = {
      {"protected, new document", true, true, TEventsPlayerStatus::Finished, true},
      {"protected, into the open document", true, false, TEventsPlayerStatus::Finished, false},
      {"protected, ended in error", true, true, TEventsPlayerStatus::Error, false},
      {"unprotected", false, true, TEventsPlayerStatus::Finished, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives each case a fresh, unprotected active document, although those of earlier cases stay
    // open. Case one opens 1 and then plays into 2, which becomes protected; case two opens 3 and
    // plays without a new document, so 3 stays active and unprotected.
    const std::shared_ptr<IDocument> existing = Documents->Open();
    Player->OpensDocuments = c.opens;
    Player->EndStatus = c.end;
    auto events = Recording(1, c.protect);
    Tool.Play(events.get(), 0);
    EXPECT_EQ(Documents->GetActive()->Data()->Events().Protection().Enabled(), c.protectedResult);
  }
}

TEST_F(PlaybackTool, TheEndIsAnnouncedWithStatusAndStatistics) {
  std::vector<std::pair<TEventsPlayerStatus, TEventsPlayerStatistics>> finished;
  // The cast needs no check because the subscription is for this one message class. The lambda
  // writes to a local vector, so messages must arrive before the test ends.
  Messenger->SubscribeToMessage(MessageClassOf<TPlaybackToolFinishedMessage>(), [&](const void*, const TMessageBase& m) {
    const auto& message = static_cast<const TPlaybackToolFinishedMessage&>(m);
    finished.emplace_back(message.ValueA(), message.ValueB());
  });
  Player->EndStatus = TEventsPlayerStatus::Error;
  auto events = Recording(2, false);
  Tool.Play(events.get(), 0);
  // One announcement for the whole recording, not one per item, and it comes after an error as
  // well.
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].first, TEventsPlayerStatus::Error);
  // The 3 comes from the scripted GetStatistics() and differs from the two items played, so the
  // tool must pass on the player's figures and not count for itself.
  EXPECT_EQ(finished[0].second.Played, 3);
}
