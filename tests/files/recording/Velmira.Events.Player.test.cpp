#include "files/recording/Velmira.Events.Player.h"

#include "tests/files/recording/Velmira.Events.PlayerTest.h"

#include <future>

using S = TEventsPlayerStatus;

TEST_F(EventsPlayerTest, PlaysEveryItemAndEndsFinished) {
  auto executor = AddExecutor<TCountingExecutor<TNewLayerCommandParameter>>();
  AddItems<TNewLayerCommandParameter>(4);
  EXPECT_TRUE(Player().Play(&Events, 3));
  EXPECT_EQ(executor->Executed, 4);
  EXPECT_EQ(Events.Count(), 0);
  EXPECT_EQ(Player().GetStatus(), S::Finished);
  EXPECT_EQ(Messages->Statuses(), (std::vector<S>{S::Playing, S::Finished}));
  EXPECT_EQ(Messages->Progress(), (std::vector<std::pair<int32_t, int32_t>>{{4, 1}, {4, 2}, {4, 3}, {4, 4}}));
  const TEventsPlayerStatistics statistics = Player().GetStatistics();
  EXPECT_EQ(statistics.Total, 4);
  EXPECT_EQ(statistics.Played, 4);
}

TEST_F(EventsPlayerTest, ExecutorIsLookedUpOncePerClass) {
  auto layers = AddExecutor<TCountingExecutor<TNewLayerCommandParameter>>();
  auto selections = AddExecutor<TCountingExecutor<TNewSelectionCommandParameter>>();
  AddItems<TNewSelectionCommandParameter>(2);
  AddItems<TNewLayerCommandParameter>(3);
  AddItems<TNewSelectionCommandParameter>(1);
  EXPECT_TRUE(Player().Play(&Events, 0));
  // The layer executor is asked for each class once; the selection executor only for the
  // selection class, which the layer executor declined.
  EXPECT_EQ(layers->Asked, 2);
  EXPECT_EQ(selections->Asked, 1);
  EXPECT_EQ(layers->Executed, 3);
  EXPECT_EQ(selections->Executed, 3);
}

TEST_F(EventsPlayerTest, ItemsNoExecutorTakesStayInTheList) {
  AddExecutor<TCountingExecutor<TNewLayerCommandParameter>>();
  AddItems<TNewSelectionCommandParameter>(1);
  AddItems<TNewLayerCommandParameter>(1);
  EXPECT_TRUE(Player().Play(&Events, 0));
  ASSERT_EQ(Events.Count(), 1);
  EXPECT_TRUE(dynamic_cast<TNewSelectionCommandParameter*>(Events.GetItem(0).get()));
  EXPECT_EQ(Player().GetStatistics().Played, 1);
}

TEST_F(EventsPlayerTest, RefusedCallsChangeNothing) {
  EXPECT_FALSE(Player().Pause());
  EXPECT_FALSE(Player().Resume());
  EXPECT_FALSE(Player().Cancel());
  EXPECT_FALSE(Player().Play(nullptr, 0));
  EXPECT_EQ(Player().GetStatus(), S::Idle);
  EXPECT_TRUE(Messages->Statuses().empty());
}

// Playback runs on its own thread; the test acts from inside an item, as the user would act
// from the main thread while it plays.
TEST_F(EventsPlayerTest, PlayWhilePlayingAndResumeWhilePlayingAreRefused) {
  auto executor = AddExecutor<TCountingExecutor<TNewLayerCommandParameter>>();
  AddItems<TNewLayerCommandParameter>(1);
  bool second = true;
  bool resumed = true;
  executor->OnExecute = [&](TEventsItem&) {
    TEvents other;
    second = Player().Play(&other, 0);
    resumed = Player().Resume();
  };
  EXPECT_TRUE(Player().Play(&Events, 0));
  EXPECT_FALSE(second);
  EXPECT_FALSE(resumed);
}

TEST_F(EventsPlayerTest, CancelIsSeenAsCanceledThenFinished) {
  auto executor = AddExecutor<TCountingExecutor<TNewLayerCommandParameter>>();
  AddItems<TNewLayerCommandParameter>(5);
  executor->OnExecute = [&](TEventsItem&) {
    if (executor->Executed == 2) {
      EXPECT_TRUE(Player().Cancel());
    }
  };
  EXPECT_TRUE(Player().Play(&Events, 0));
  EXPECT_EQ(executor->Executed, 2);
  EXPECT_EQ(Events.Count(), 3);
  EXPECT_EQ(Messages->Statuses(), (std::vector<S>{S::Playing, S::Canceled, S::Finished}));
  EXPECT_EQ(Player().GetStatistics().Played, 2);
  EXPECT_EQ(Player().GetStatistics().Total, 5);
}

TEST_F(EventsPlayerTest, PauseWaitsUntilResumed) {
  auto executor = AddExecutor<TCountingExecutor<TNewLayerCommandParameter>>();
  AddItems<TNewLayerCommandParameter>(3);
  std::promise<void> paused;
  executor->OnExecute = [&](TEventsItem&) {
    if (executor->Executed == 1) {
      EXPECT_TRUE(Player().Pause());
      EXPECT_FALSE(Player().Pause());
      paused.set_value();
    }
  };
  std::future<bool> played = std::async(std::launch::async, [&] { return Player().Play(&Events, 0); });
  paused.get_future().wait();
  // The loop holds before the second item until resumed.
  EXPECT_EQ(Player().GetStatus(), S::Paused);
  EXPECT_EQ(executor->Executed, 1);
  EXPECT_TRUE(Player().Resume());
  EXPECT_TRUE(played.get());
  EXPECT_EQ(executor->Executed, 3);
  EXPECT_EQ(Messages->Statuses(), (std::vector<S>{S::Playing, S::Paused, S::Playing, S::Finished}));
}

TEST_F(EventsPlayerTest, CancelWhilePausedEndsThePlayback) {
  auto executor = AddExecutor<TCountingExecutor<TNewLayerCommandParameter>>();
  AddItems<TNewLayerCommandParameter>(2);
  executor->OnExecute = [&](TEventsItem&) { Player().Pause(); };
  std::future<bool> played = std::async(std::launch::async, [&] { return Player().Play(&Events, 0); });
  while (Player().GetStatus() != S::Paused)
    std::this_thread::yield();
  EXPECT_TRUE(Player().Cancel());
  EXPECT_TRUE(played.get());
  EXPECT_EQ(executor->Executed, 1);
  EXPECT_EQ(Player().GetStatus(), S::Finished);
}

TEST_F(EventsPlayerTest, ExceptionEndsWithErrorAndKeepsStatistics) {
  auto executor = AddExecutor<TCountingExecutor<TNewLayerCommandParameter>>();
  AddItems<TNewLayerCommandParameter>(3);
  executor->OnExecute = [&](TEventsItem&) {
    if (executor->Executed == 2)
      throw EVelmiraError("broken item");
  };
  EXPECT_FALSE(Player().Play(&Events, 0));
  EXPECT_EQ(Player().GetStatus(), S::Error);
  EXPECT_EQ(Player().GetStatistics().Played, 1);
  EXPECT_EQ(Player().GetStatistics().Total, 3);
  // A new playback may start after an error.
  executor->OnExecute = nullptr;
  EXPECT_TRUE(Player().Play(&Events, 0));
}
