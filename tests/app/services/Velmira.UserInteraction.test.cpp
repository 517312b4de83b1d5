/*
 * Checks the service that blocks and unblocks parts of the user interface by counting. A recorder
 * takes the place of the blockable objects and lists the calls they get, so the tests compare call
 * lists with sequences of Block and Unblock. Single-threaded tests cover the order of calls,
 * exceptions, stray unblocks and failing objects. The stress tests at the end use worker threads
 * whose calls are handed to the main thread, which must keep running CheckSynchronize while they
 * work.
 */
#include "app/services/Velmira.UserInteraction.h"

#include "core/base/Core.Exception.h"
#include "tests/app/services/BlockableRecorder.h"
#include "tests/app/services/LogLines.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

class UserInteraction : public testing::Test {
protected:
  // The order counts: the container is made from the recorder and the service from the container.
  std::shared_ptr<TBlockableRecorder> Recorder = std::make_shared<TBlockableRecorder>();
  std::shared_ptr<TContainer> Container = TBlockableRecorder::MakeContainer(Recorder);
  TUserInteraction Service{Container};
};

QStringList Calls(std::initializer_list<const char*> calls) {
  QStringList list;
  for (const char* call : calls)
    list.append(QString::fromUtf8(call));
  return list;
}

// A sequence of blocks ("+") and unblocks ("-") of one set, and the calls it makes.
struct TSequenceCase {
  const char* Name;
  // Applied one after the other to the same service, so counts build up across steps.
  std::vector<std::pair<char, TInteractions>> Steps;
  QStringList Expected;
  TInteractions BlockedAfter;
};

class UserInteractionSequence : public UserInteraction, public testing::WithParamInterface<TSequenceCase> {};

TEST_P(UserInteractionSequence, CallsTheObjectsOnlyAtTheEdges) {
  for (const auto& [op, set] : GetParam().Steps) {
    if (op == '+')
      Service.Block(set);
    else
      Service.Unblock(set);
  }
  EXPECT_EQ(Recorder->Calls(), GetParam().Expected);
  // Goes through the whole enumeration, so an interaction blocked by mistake is found as well as
  // one left out.
  for (int32_t i = 0; i < InteractionCount; ++i)
    EXPECT_EQ(Service.IsBlocked(TInteraction(i)), GetParam().BlockedAfter.Contains(TInteraction(i))) << i;
}

// Defined above the case table, which uses both while the file's globals are being initialised in
// order.
const TInteractions Palettes{TInteraction::Palettes};
const TInteractions Application{TInteraction::Application};

// Calls come only when a count leaves or reaches zero. With palettes blocked twice and unblocked
// once the count goes 1, 2, 1, which gives a single BlockPalette and leaves them blocked.
// Application also counts palettes and main menu, and undoes its calls in reverse, while a plain
// set is walked in the same order both ways.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserInteractionSequence,
    testing::Values(
        TSequenceCase{"PalettesTwiceUnblockOnce", {{'+', Palettes}, {'+', Palettes}, {'-', Palettes}},
                      Calls({"BlockPalette"}), Palettes},
        TSequenceCase{"PalettesTwiceUnblockTwice", {{'+', Palettes}, {'+', Palettes}, {'-', Palettes}, {'-', Palettes}},
                      Calls({"BlockPalette", "UnblockPalette"}), {}},
        TSequenceCase{"ApplicationBlockOrder", {{'+', Application}},
                      Calls({"BlockMainWindow", "SendToBack", "BlockPalette", "BlockMainMenu"}),
                      {TInteraction::Application, TInteraction::Palettes, TInteraction::MainMenu}},
        TSequenceCase{"ApplicationUnblockOrder", {{'+', Application}, {'-', Application}},
                      Calls({"BlockMainWindow", "SendToBack", "BlockPalette", "BlockMainMenu", "UnblockMainMenu",
                             "UnblockPalette", "BringToFront", "UnblockMainWindow"}),
                      {}},
        TSequenceCase{"PalettesInsideApplicationOnlyCounts",
                      {{'+', Palettes}, {'+', Application}, {'-', Application}},
                      Calls({"BlockPalette", "BlockMainWindow", "SendToBack", "BlockMainMenu", "UnblockMainMenu",
                             "BringToFront", "UnblockMainWindow"}),
                      Palettes},
        TSequenceCase{"SetInEnumerationOrder",
                      {{'+', {TInteraction::DocumentSwitching, TInteraction::MainMenu}},
                       {'-', {TInteraction::DocumentSwitching, TInteraction::MainMenu}}},
                      Calls({"BlockMainMenu", "BlockDocumentSwitching", "UnblockMainMenu", "UnblockDocumentSwitching"}),
                      {}},
        TSequenceCase{"EmptySetDoesNothing", {{'+', {}}, {'-', {}}}, {}, {}}),
    [](const testing::TestParamInfo<TSequenceCase>& info) { return std::string(info.param.Name); });

TEST_F(UserInteraction, ExceptionsOfTheFirstBlockHoldAndMatchWithLetterCase) {
  Service.Block({TInteraction::MainMenu, TInteraction::Palettes, TInteraction::DocumentSwitching},
                MakeBlockExceptions(QStringLiteral("Palette.Options")));
  // Application raises the menu and palette counts from 1 to 2, so neither object is called again
  // and Palette.Text never gets to them. Only the main window and the guard are new.
  Service.Block(Application, MakeBlockExceptions({QStringLiteral("Palette.Text")}));
  EXPECT_EQ(Recorder->Calls(), Calls({"BlockMainMenu[Palette.Options]", "BlockPalette[Palette.Options]",
                                      "BlockDocumentSwitching", "BlockMainWindow", "SendToBack"}));
  const TBlockExceptions exceptions = MakeBlockExceptions(QStringLiteral("Palette.Options"));
  EXPECT_TRUE(BlockExceptionsContain(exceptions, QStringLiteral("Palette.Options")));
  EXPECT_FALSE(BlockExceptionsContain(exceptions, QStringLiteral("palette.options")));
  EXPECT_FALSE(BlockExceptionsContain({}, QStringLiteral("Palette.Options")));
}

TEST_F(UserInteraction, IsBlockedOfASet) {
  // An empty set is not blocked, and below one blocked member is enough for the whole set to count
  // as blocked.
  EXPECT_FALSE(Service.IsBlocked(TInteractions{}));
  Service.Block({TInteraction::DocumentSwitching});
  EXPECT_TRUE(Service.IsBlocked(TInteractions{TInteraction::MainMenu, TInteraction::DocumentSwitching}));
  EXPECT_FALSE(Service.IsBlocked(TInteractions{TInteraction::MainMenu, TInteraction::Palettes}));
}

TEST_F(UserInteraction, WorksWithoutAPalettesGuard) {
  auto recorder = std::make_shared<TBlockableRecorder>();
  // The false leaves the guard out of the container; the expected list is the usual one without
  // SendToBack and BringToFront.
  TUserInteraction service(TBlockableRecorder::MakeContainer(recorder, false));
  service.Block(Application);
  service.Unblock(Application);
  EXPECT_EQ(recorder->Calls(), Calls({"BlockMainWindow", "BlockPalette", "BlockMainMenu", "UnblockMainMenu",
                                      "UnblockPalette", "UnblockMainWindow"}));
}

// A stray unblock must not leave the next command running unblocked.
TEST_F(UserInteraction, AStrayUnblockIsLoggedAndTheCountStaysAtZero) {
  TLogLines log;
  Service.Unblock(Palettes);
  EXPECT_TRUE(log.Contains(QStringLiteral("{TBlockCount} Invalid count for Palettes")));
  EXPECT_EQ(Service.BlockCount().Get(TInteraction::Palettes), 0);
  EXPECT_TRUE(Recorder->Calls().isEmpty());
  // From 0 this block goes to 1 and calls the object. Had the stray unblock left -1, the count
  // would only reach 0 and nothing would be blocked.
  Service.Block(Palettes);
  EXPECT_TRUE(Service.IsBlocked(TInteraction::Palettes));
  EXPECT_EQ(Recorder->Calls(), Calls({"BlockPalette"}));
}

TEST_F(UserInteraction, AStrayApplicationUnblockLeavesTheOtherBlocksAlone) {
  TLogLines log;
  Service.Block({TInteraction::MainMenu, TInteraction::Palettes});
  // Clears the calls of the setup, so the empty list below speaks for the unblock alone.
  Recorder->ClearCalls();
  Service.Unblock(Application);
  EXPECT_TRUE(log.Contains(QStringLiteral("{TBlockCount} Invalid count for Application")));
  // The unblock stops at Application, whose count is zero, and does not go on to lower the
  // palettes and menu counts that belong to the other block.
  EXPECT_FALSE(log.Contains(QStringLiteral("{TBlockCount} Invalid count for Palettes")));
  EXPECT_TRUE(Service.IsBlocked(TInteraction::MainMenu));
  EXPECT_TRUE(Service.IsBlocked(TInteraction::Palettes));
  EXPECT_TRUE(Recorder->Calls().isEmpty());
}

TEST_F(UserInteraction, AFailingObjectReachesTheCallerAfterTheOthersWereTold) {
  Recorder->ThrowOnBlockPalette = true;
  EXPECT_THROW(Service.Block(Application), EVelmiraError);
  // BlockPalette is recorded although it throws, and BlockMainMenu still follows, so the exception
  // is held back until all objects were called. The count stays raised, which means a matching
  // Unblock is still due.
  EXPECT_EQ(Recorder->Calls(), Calls({"BlockMainWindow", "SendToBack", "BlockPalette", "BlockMainMenu"}));
  EXPECT_TRUE(Service.IsBlocked(TInteraction::Palettes));
}

TEST_F(UserInteraction, AnInteractionOutsideTheEnumerationRaisesBeforeAnyChange) {
  // One valid bit together with bit 5, which lies outside the enumeration. The whole set has to be
  // checked before anything is counted, or palettes would stay blocked after the exception.
  const TInteractions bad = TInteractions::FromBits(TInteractions::Bit(TInteraction::Palettes) | (1u << 5));
  try {
    Service.Block(bad);
    FAIL() << "no exception";
  } catch (const ENotImplementedError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Unsupported interaction 5 to block"));
  }
  EXPECT_THROW(Service.Unblock(bad), ENotImplementedError);
  EXPECT_FALSE(Service.IsBlocked(TInteraction::Palettes));
  EXPECT_TRUE(Recorder->Calls().isEmpty());
}

TEST(BlockCount, IncAndDecAnswerTheNewValue) {
  TBlockCount count;
  EXPECT_EQ(count.Inc(TInteraction::MainMenu), 1);
  EXPECT_EQ(count.Inc(TInteraction::MainMenu), 2);
  EXPECT_EQ(count.Dec(TInteraction::MainMenu), 1);
  EXPECT_EQ(count.Get(TInteraction::Palettes), 0);
  count.Reset();
  EXPECT_EQ(count.Get(TInteraction::MainMenu), 0);
  // Dec at zero answers Invalid and leaves the count at 0 instead of going negative.
  EXPECT_EQ(count.Dec(TInteraction::MainMenu), TBlockCount::Invalid);
  EXPECT_EQ(count.Get(TInteraction::MainMenu), 0);
}

} // namespace

namespace {

// Blocks and unblocks from eight threads while the main thread serves their hand-overs: the
// objects are never blocked twice, every call runs on the main thread, and all ends unblocked.
TEST(UserInteractionStress, EightThreadsEndUnblockedAndBalanced) {
  auto recorder = std::make_shared<TBlockableRecorder>();
  TUserInteraction service(TBlockableRecorder::MakeContainer(recorder));
  constexpr int Threads = 8, Rounds = 300;
  std::atomic<int> running{Threads};
  std::vector<std::thread> threads;
  for (int t = 0; t < Threads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < Rounds; ++i) {
        // Gives 1 to 15, every non-empty set of the four lowest bits. Thread 7 in round 8 gets 15
        // % 15 + 1 = 1. Adding t starts each thread at a different set, so they overlap in
        // changing ways.
        const TInteractions set = TInteractions::FromBits(uint32_t((t + i) % 15 + 1));
        service.Block(set);
        // Every third round gives up the processor while still blocked, which makes it likelier
        // that another thread blocks the same things meanwhile.
        if (i % 3 == 0)
          std::this_thread::yield();
        service.Unblock(set);
      }
      --running;
    });
  }
  // A plain join here could hang, since a worker may be waiting for the main thread to run its
  // call. Once running is 0, all rounds are over and joining cannot wait on a hand-over.
  while (running.load() > 0) {
    if (!TMainThread::CheckSynchronize())
      std::this_thread::yield();
  }
  for (std::thread& thread : threads)
    thread.join();
  // With every Block matched by an Unblock, the counts of the service and the state seen by the
  // objects must both be back at zero.
  for (int32_t i = 0; i < InteractionCount; ++i) {
    EXPECT_FALSE(service.IsBlocked(TInteraction(i))) << i;
    EXPECT_EQ(recorder->State(TInteraction(i)), 0) << i;
  }
  EXPECT_FALSE(recorder->EverUnbalanced());
  EXPECT_TRUE(recorder->AllOnMainThread());
}

// The main thread blocking while workers hold the transition lock must keep serving them.
TEST(UserInteractionStress, TheMainThreadBlocksBesideWorkers) {
  auto recorder = std::make_shared<TBlockableRecorder>();
  TUserInteraction service(TBlockableRecorder::MakeContainer(recorder));
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      // The flag is read only between rounds, so a worker always finishes its Unblock before it
      // leaves.
      while (!stop.load()) {
        service.Block(Application);
        service.Unblock(Application);
      }
    });
  }
  for (int i = 0; i < 500; ++i) {
    // Palettes are part of Application too, so the main thread and the workers compete for the
    // same count.
    service.Block(Palettes);
    service.Unblock(Palettes);
    TMainThread::CheckSynchronize();
  }
  stop = true;
  // The workers may still wait for a hand-over: serve them while another thread joins them.
  std::atomic<int> left{int(threads.size())};
  // Joining blocks the thread that does it, so a helper joins and counts down while the main
  // thread goes on serving. Left reaches 0 only after the last worker has ended.
  std::thread joiner([&] {
    for (std::thread& thread : threads) {
      thread.join();
      --left;
    }
  });
  while (left.load() > 0) {
    if (!TMainThread::CheckSynchronize())
      std::this_thread::yield();
  }
  joiner.join();
  EXPECT_FALSE(service.IsBlocked(TInteractions{TInteraction::MainMenu, TInteraction::Palettes, TInteraction::Application}));
  EXPECT_FALSE(recorder->EverUnbalanced());
  EXPECT_TRUE(recorder->AllOnMainThread());
}

} // namespace
