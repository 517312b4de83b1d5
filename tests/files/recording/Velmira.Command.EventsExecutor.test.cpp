/*
 * Plays recorded commands through TCommandEventsExecutor into a real command factory and checks
 * what ran, what stayed in the list and whether the user was asked. One fixture saves over a file
 * that already exists, so the overwrite question and its answer decide the result. The other works
 * on a layered document, with a scripted filter host whose run count shows whether a filter was
 * really started. Tests either call Execute directly or go through Play, which runs a whole list
 * on a second thread while the test thread serves the calls made to the main thread.
 */
#include "files/recording/Velmira.Command.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.FilterSettingsCheck.h"
#include "files/recording/Velmira.Events.Player.h"
#include "files/recording/Velmira.Events.Registration.h"
#include "files/vmd/Core.VMD.FileLoader.h"
#include "tests/commands/Velmira.Commands.FileKit.h"
#include "tests/files/recording/Velmira.Events.PlayerTest.h"
#include "tests/support/Velmira.Commands.FactoryKit.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/support/Velmira.StandIn.FilterHost.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <thread>

namespace {
// What the fake dialogs hand back through PlatformAnswer when a save asks its question.
constexpr int Yes = 6;
constexpr int No = 7;

// An installed filter "Blur" that takes 12 bytes of settings.
bool BlurTakes12Bytes(const QByteArray& name, int64_t size) { return name == "Blur" && size == 12; }

// Plays events through a player over the executor on the player's own thread, while this
// thread serves the commands' calls to the main thread, as the program's event loop does.
TEventsPlayerStatus Play(const std::shared_ptr<IEventsExecutor>& executor, TEvents& events,
                         const std::shared_ptr<TPlayerMessages>& messages) {
  // The player gets the executor through the container, so it is registered before Build.
  TContainer container;
  container.RegisterInstance<IEventsExecutor>(executor);
  container.Build();
  TEventsPlayer player(container, messages);
  // Written by the playing thread and read by the waiting one, hence atomic.
  std::atomic<bool> done{false};
  // The lambda holds player, events and done by reference; they stay valid because the join below
  // comes before the end of this function.
  std::thread thread([&] {
    player.Play(&events, 0);
    done = true;
  });
  // A failed wait is recorded but does not leave the function: the join must still be reached,
  // since destroying a joinable std::thread ends the program.
  EXPECT_TRUE(ServeMainThreadUntil([&] { return done.load(); }, std::chrono::seconds(60)));
  thread.join();
  // Read after the join, so the playing thread can no longer change the status.
  return player.GetStatus();
}

// The lookup's result is dereferenced directly, so the item's key must be one that maps to a
// command name.
TCommandName RecordedCommand(const TEventsItem& item) { return *EventsItemIdToCommandName(GetEventsItemKey(item)); }

}  // namespace

// Recorded saves through the real command factory and the program's own VMD writer, over a
// painted document whose file already exists.
class CommandEventsExecutorTest : public TFileCommandTest {
protected:
  // The target is filled before the document is made with that path, so a save from any test here
  // meets an existing file.
  void SetUp() override {
    RegisterTestCommandItems();
    TFileCommandTest::SetUp();
    Target = Path(QStringLiteral("existing.vmd"));
    WriteAll(Target, "original");
    Document = Painted(1, Target);
  }
  // The document holds tiles, which must go before the engine.
  void TearDown() override {
    Document.reset();
    TFileCommandTest::TearDown();
  }

  // The item asks for a silent save, yet the cases below still expect one box when dialogs are
  // given: Silent does not suppress the question about an existing file.
  std::shared_ptr<TSaveDocumentCommandParameter> SaveItem() {
    auto item = NewEventsItem<TSaveDocumentCommandParameter>();
    item->FileName = Target;
    item->Options = {TSaveDocumentCommandOption::Silent};
    return item;
  }

  // Whether the target holds the document, written as a VMD file.
  bool TargetHoldsTheDocument() {
    // The text "original" does not load as a document, and the short circuit then keeps saved from
    // being dereferenced. A loaded file is compared by width and height only, not by pixels.
    std::unique_ptr<TDocumentData> saved;
    TFileLoader loader(Target, {});
    return loader.LoadDocument(saved, QStringLiteral("Open"), 10, QStringLiteral("Velmira")) &&
           saved->Width() == Document->Data()->Width() && saved->Height() == Document->Data()->Height();
  }

  QString Target;
  std::shared_ptr<TRecordingDocument> Document;
};

TEST_F(CommandEventsExecutorTest, SavingAnExistingFileAsksTheUser) {
  struct Case {
    const char* name;
    bool withDialogs;
    int answer;
    bool executed;
    int boxes;
  };
  // With no dialogs there is nobody to agree, so the save is refused just as if the answer were
  // No, but with no box counted.
  const Case cases[] = {
      {"answered No", true, No, false, 1},
      {"answered Yes", true, Yes, true, 1},
      {"no user to answer", false, Yes, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The Yes case leaves a VMD file behind; without this reset the last case would find that
    // document and fail its check for "original".
    WriteAll(Target, "original");
    // New dialogs for each case, so the box counts do not add up over the loop.
    auto dialogs = std::make_shared<TFakeDialogs>();
    dialogs->PlatformAnswer = c.answer;
    TCommandEventsExecutor executor(Factory, c.withDialogs ? dialogs : nullptr, nullptr);
    const auto item = SaveItem();
    // True in every case, including those that Execute then refuses: CanExecute does not foresee
    // the user's answer.
    ASSERT_TRUE(executor.CanExecute(*item));
    EXPECT_EQ(executor.Execute(item), c.executed);
    EXPECT_EQ(TargetHoldsTheDocument(), c.executed);
    if (!c.executed) {
      EXPECT_EQ(ReadAll(Target), QByteArray("original"));
    }
    const auto boxes = dialogs->Boxes();
    // A fatal check, because boxes[0] is read next.
    ASSERT_EQ(int(boxes.size()), c.boxes);
    if (c.boxes) {
      EXPECT_TRUE(boxes[0].Message.contains(Target));
    }
  }
  EXPECT_TRUE(BoxMessages().isEmpty()) << "the factory ran silently";
}

// The player drops the items that were executed and keeps those that were not. Of the two here the
// layer goes and the save stays, and the status is still Finished, so a refused item does not
// count as a failed playback.
TEST_F(CommandEventsExecutorTest, RefusedSaveStaysInThePlayedList) {
  TEvents events;
  events.Add(std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Pixel, QStringLiteral("Played"), 100,
                                                         TZTKBlendMode::Blend, TLayerColor::Default()));
  events.Add(SaveItem());
  // Taken before playing, so the check at the end measures only what this playback added.
  const int32_t layers = Document->Data()->Layer().Count();
  EXPECT_EQ(Play(std::make_shared<TCommandEventsExecutor>(Factory, nullptr, nullptr), events,
                 std::make_shared<TPlayerMessages>()),
            TEventsPlayerStatus::Finished);
  ASSERT_EQ(events.Count(), 1);
  EXPECT_TRUE(dynamic_cast<TSaveDocumentCommandParameter*>(events.GetItem(0).get()));
  EXPECT_EQ(ReadAll(Target), QByteArray("original"));
  EXPECT_EQ(Document->Data()->Layer().Count(), layers + 1) << "the layer before it was played";
}

// A command parameter passes by its kind alone, with no file name or document set; a paint item,
// which is no command, is turned down.
TEST_F(CommandEventsExecutorTest, AcceptsOnlyCommandParameters) {
  TCommandEventsExecutor executor(Factory, Dialogs, nullptr);
  EXPECT_EQ(executor.GetOptions(), TEventsExecutorOptions{});
  EXPECT_TRUE(executor.CanExecute(*NewEventsItem<TNewDocumentCommandParameter>()));
  EXPECT_FALSE(executor.CanExecute(*NewEventsItem<TTestPaintItem>()));
}

// Recorded commands through the real command factory on a layered document, with filters
// that run as scripts in place of plug-in libraries.
class CommandPlaybackTest : public TFactoryCommandTest {
protected:
  // Container is used before the base SetUp runs, so it has to exist once the fixture is
  // constructed. The document is opened last, when the factory environment has been set up.
  void SetUp() override {
    RegisterTestCommandItems();
    Container->RegisterInstance(std::shared_ptr<IPluginHost>(Host));
    Container->RegisterInstance(std::shared_ptr<IPluginHostFilterData>(Store));
    TFactoryCommandTest::SetUp();
    Document = OpenLayered(1);
  }
  void TearDown() override {
    Document.reset();
    TFactoryCommandTest::TearDown();
  }

  // The content of the data is filler: the check used in these tests looks at the name and the
  // byte count only.
  static std::shared_ptr<TApplyFilterCommandParameter> Filter(const QByteArray& name, int dataSize) {
    auto item = std::make_shared<TApplyFilterCommandParameter>(
        name, TApplyFilterCommandOptions{TApplyFilterCommandOption::NeedsDocument});
    item->FilterData = QByteArray(dataSize, 'x');
    return item;
  }
  static std::shared_ptr<TNewLayerCommandParameter> NewLayer(const QString& name,
                                                             TLayerStyle style = TLayerStyle::Pixel) {
    return std::make_shared<TNewLayerCommandParameter>(style, name, 100, TZTKBlendMode::Blend, TLayerColor::Default());
  }

  // Store must stay declared before Host: members are initialized in declaration order, and Host's
  // initializer reads Store.
  std::shared_ptr<TPluginHostFilterData> Store = std::make_shared<TPluginHostFilterData>();
  std::shared_ptr<TStandInFilterHost> Host = std::make_shared<TStandInFilterHost>(Store);
  std::shared_ptr<TRecordingDocument> Document;
};

TEST_F(CommandPlaybackTest, FiltersRunOnlyInstalledWithMatchingData) {
  struct Case {
    const char* name;
    QByteArray filter;
    int dataSize;
    bool withCheck;
    bool executed;
  };
  // The first and fourth cases play the same item; only the check differs. An executor without a
  // check refuses the filter instead of running it unexamined.
  const Case cases[] = {
      {"installed, matching", "Blur", 12, true, true},
      {"installed, other size", "Blur", 13, true, false},
      {"not installed", "Sharpen", 12, true, false},
      {"no plug-ins known", "Blur", 12, false, false},
      {"no name", "", 12, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCommandEventsExecutor executor(Factory, Dialogs, c.withCheck ? TEventsFilterCheck(BlurTakes12Bytes) : nullptr);
    // The host lives through the whole loop and its runs pile up, so each case compares against
    // its own starting count: 1 more for the matching filter, 0 for the rest.
    const size_t before = Host->Runs().size();
    EXPECT_EQ(executor.Execute(Filter(c.filter, c.dataSize)), c.executed);
    EXPECT_EQ(Host->Runs().size() - before, c.executed ? 1u : 0u);
  }
}

// The program's executor asks the plug-in host's check where one is registered.
TEST_F(CommandPlaybackTest, RegisteredExecutorAsksTheRegisteredCheck) {
  // Wraps the same rule in the interface that the container hands out, so both filter tests agree
  // on what is acceptable.
  struct TBlurCheck : IFilterSettingsCheck {
    bool Accepts(const QByteArray& name, int64_t size) override { return BlurTakes12Bytes(name, size); }
  };
  const TTypesRegistry& registry = TTypesRegistry::Instance();
  // Entries from this index on are those added by the call below; earlier registrations are
  // skipped by the loop.
  const int32_t first = registry.Count();
  RegisterRecordingTypes();
  for (const bool withCheck : {false, true}) {
    SCOPED_TRACE(withCheck ? "with a check" : "without a check");
    TContainer container;
    for (int32_t i = first; i < registry.Count(); ++i) {
      const TTypesRegistryItem item = registry.GetItem(i);
      // Only the executor's entries are taken over; the other recording types stay out of this
      // container.
      if (item.ServiceType == typeid(IEventsExecutor))
        container.RegisterType(item.ServiceType, item.ComponentType, item.RegisterName, item.Factory);
    }
    container.RegisterInstance<ICommandFactory>(Factory);
    container.RegisterInstance<IDialogs>(Dialogs);
    // The round without it must still resolve an executor, one that then refuses the filter.
    if (withCheck)
      container.RegisterInstance<IFilterSettingsCheck>(std::make_shared<TBlurCheck>());
    container.Build();
    const size_t before = Host->Runs().size();
    EXPECT_EQ(container.Resolve<IEventsExecutor>(QStringLiteral("TCommandEventsExecutor"))->Execute(Filter("Blur", 12)),
              withCheck);
    EXPECT_EQ(Host->Runs().size() - before, withCheck ? 1u : 0u);
  }
}

// Playback runs each command in the calling thread, past a blocked interface, and without a
// box for a command that refuses its parameters.
TEST_F(CommandPlaybackTest, CommandsRunSynchronouslySilentlyAndPastABlockedInterface) {
  TCommandEventsExecutor executor(Factory, Dialogs, nullptr);
  // The block stays in force for both commands, so their success shows that playback does not wait
  // for the interface to be free.
  Interaction->Block({TInteraction::Application});
  const int32_t layers = Document->Data()->Layer().Count();
  EXPECT_TRUE(executor.Execute(NewLayer(QStringLiteral("Played"))));
  EXPECT_EQ(Document->Data()->Layer().Count(), layers + 1) << "done before Execute returned";
  EXPECT_TRUE(Factory->GetExecuting().isEmpty());
  // The text layer is refused by the command itself: Execute still returns true, but the layer
  // count does not move. True therefore means that the command was run, not that it changed the
  // document.
  EXPECT_TRUE(executor.Execute(NewLayer(QStringLiteral("Text"), TLayerStyle::Text)));
  EXPECT_EQ(Document->Data()->Layer().Count(), layers + 1);
  EXPECT_TRUE(Dialogs->Boxes().empty());
  // After this one matching Unblock all counters must be zero, which shows that playback left no
  // block of its own behind.
  Interaction->Unblock({TInteraction::Application});
  EXPECT_TRUE(Interaction->AllZero());
}

// The item nobody can run stands between two that can, so the test also shows that playback goes
// on past it.
TEST_F(CommandPlaybackTest, UnregisteredCommandStaysAndProgressCountsEveryItem) {
  TEvents events;
  events.Add(NewLayer(QStringLiteral("Played layer")));
  const auto unregistered = NewEventsItem<TUnregisteredCommandItem>();
  events.Add(unregistered);
  events.Add(std::make_shared<TNewSelectionCommandParameter>(QStringLiteral("Played selection")));
  const auto messages = std::make_shared<TPlayerMessages>();
  EXPECT_EQ(Play(std::make_shared<TCommandEventsExecutor>(Factory, nullptr, nullptr), events, messages),
            TEventsPlayerStatus::Finished);
  ASSERT_EQ(events.Count(), 1);
  // The very same object is left in the list, not a copy of it.
  EXPECT_EQ(events.GetItem(0), unregistered);
  // Each pair is the total and the number reached. The unregistered item takes its step too, {3,
  // 2}, so progress ends at 3 of 3 although only two commands ran.
  EXPECT_EQ(messages->Progress(), (std::vector<std::pair<int32_t, int32_t>>{{3, 1}, {3, 2}, {3, 3}}));
  // The factory records what it ran in the document's own recording, in order.
  const auto recorded = Document->Data()->Events().AllItems();
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(RecordedCommand(*recorded[0]), TCommandName::NewLayer);
  EXPECT_EQ(RecordedCommand(*recorded[1]), TCommandName::NewSelection);
  EXPECT_EQ(Document->Data()->Layer().Active()->Name(), QStringLiteral("Played layer"));
  EXPECT_EQ(Document->Data()->Selections().Active()->Name(), QStringLiteral("Played selection"));
}
