/*
 * Exercises a queue of reactions that any thread may post to and that runs on the main thread.
 * Posting only queues; the tests then drain the main thread by hand and read a log to see what ran
 * and in what order. They cover merging of rebuilds, failures, closing and posts from several
 * threads.
 */
#include "ui/presetmanager/PresetManagerFormUnit.SelectorReactions.h"

#include "core/Core.MainThread.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>
#include <thread>

namespace SelectorReactionsTests {

void Drain() {
  while (TMainThread::CheckSynchronize()) {
  }
}

class SelectorReactionsTest : public ::testing::Test {
protected:
  // The main thread's queue is shared by the whole process, so it is emptied on both sides of a
  // test to keep leftovers from running in the next one.
  void SetUp() override { Drain(); }
  void TearDown() override { Drain(); }
  TSelectorReactions::TReaction Note(const char* text) {
    // Captures the fixture and the bare text pointer, so the text must outlive the run; string
    // literals do.
    return [this, text] { Log << QString::fromLatin1(text); };
  }
  std::shared_ptr<TSelectorReactions> Reactions = TSelectorReactions::Create();
  QStringList Log;
};

TEST_F(SelectorReactionsTest, RebuildsMergeUntilABarrierAndRunInOrder) {
  using enum TSelectorReactions::TOrder;
  Reactions->PostRebuild(0, Note("rebuild A"));
  Reactions->Post(Note("name"));
  Reactions->PostRebuild(0, Note("rebuild A again"));
  Reactions->PostRebuild(1, Note("rebuild B"));
  Reactions->PostRebuild(1, Note("rebuild B of X"), QUuid(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  Reactions->Post(Note("delete"), Barrier);
  Reactions->PostRebuild(0, Note("rebuild A after"));
  Reactions->Post(Note("delete again"), Barrier);
  // Eight posts leave seven entries: "rebuild A again" merges into the first one, which keeps its
  // place and its own action. The rebuild of B with an id stays apart from the one without, and
  // "rebuild A after" cannot merge across the barrier.
  EXPECT_EQ(Reactions->PendingCount(), 7u);
  EXPECT_TRUE(Log.isEmpty()) << "nothing runs before the main thread's turn";
  Drain();
  EXPECT_EQ(Log, QStringList({"rebuild A", "name", "rebuild B", "rebuild B of X", "delete", "rebuild A after",
                              "delete again"}));
  // A new turn starts a new batch.
  Reactions->PostRebuild(0, Note("next"));
  Drain();
  EXPECT_EQ(Log.back(), QStringLiteral("next"));
}

TEST_F(SelectorReactionsTest, AFailingReactionIsDroppedAndTheRestRun) {
  Reactions->Post([] { throw std::runtime_error("broken"); });
  Reactions->Post(Note("after"));
  Drain();
  EXPECT_EQ(Log, QStringList({"after"}));
}

TEST_F(SelectorReactionsTest, ClosedReactionsDropWhatIsPendingAndLaterPosts) {
  Reactions->Post(Note("pending"));
  Reactions->Close();
  Reactions->Post(Note("late"));
  Drain();
  EXPECT_TRUE(Log.isEmpty());

  // Closed by one of its own reactions: the rest of the batch goes too.
  auto other = TSelectorReactions::Create();
  // Holds the queue by reference, so the local pointer must stay set until Drain has run.
  other->Post([&] { other->Close(); });
  other->Post(Note("after close"));
  Drain();
  EXPECT_TRUE(Log.isEmpty());

  // Released before the main thread's turn: nothing left to run.
  auto released = TSelectorReactions::Create();
  released->Post(Note("released"));
  released.reset();
  Drain();
  EXPECT_TRUE(Log.isEmpty());
}

TEST(SelectorReactionsThreads, PostsFromWorkersRunOnTheMainThreadInEachWorkersOrder) {
  Drain();
  auto reactions = TSelectorReactions::Create();
  std::vector<std::vector<int>> seen(4);
  std::vector<std::thread> workers;
  for (int worker = 0; worker < 4; ++worker)
    workers.emplace_back([&, worker] {
      for (int index = 0; index < 500; ++index)
        reactions->Post([&, worker, index] {
          EXPECT_TRUE(TMainThread::IsMainThread());
          // Needs no lock: reactions run one after another on the main thread, and the drain
          // starts after all workers have been joined.
          seen[size_t(worker)].push_back(index);
        });
    });
  for (auto& worker : workers) worker.join();
  Drain();
  for (const auto& each : seen) {
    // The count shows that nothing was lost or merged; the sort check shows each worker's own
    // order. Order between workers is left open.
    ASSERT_EQ(each.size(), 500u);
    EXPECT_TRUE(std::is_sorted(each.begin(), each.end()));
  }
}

} // namespace SelectorReactionsTests
