#include "files/recording/Velmira.Events.Player.h"

#include "files/recording/Velmira.Command.EventsExecutor.h"
#include "tests/files/recording/Velmira.Events.PlayerTest.h"
#include "tests/support/Velmira.StandIn.EventsCommandFactory.h"

#include <future>

using S = TEventsPlayerStatus;

TEST_F(EventsPlayerTest, PlaysEveryItemAndEndsFinished) {
  auto executor = AddExecutor<TCountingExecutor<TTestNewLayerItem>>();
  AddItems<TTestNewLayerItem>(4);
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
  auto layers = AddExecutor<TCountingExecutor<TTestNewLayerItem>>();
  auto selections = AddExecutor<TCountingExecutor<TTestNewSelectionItem>>();
  AddItems<TTestNewSelectionItem>(2);
  AddItems<TTestNewLayerItem>(3);
  AddItems<TTestNewSelectionItem>(1);
  EXPECT_TRUE(Player().Play(&Events, 0));
  // The layer executor is asked for each class once; the selection executor only for the
  // selection class, which the layer executor declined.
  EXPECT_EQ(layers->Asked, 2);
  EXPECT_EQ(selections->Asked, 1);
  EXPECT_EQ(layers->Executed, 3);
  EXPECT_EQ(selections->Executed, 3);
}

TEST_F(EventsPlayerTest, ItemsNoExecutorTakesStayInTheList) {
  AddExecutor<TCountingExecutor<TTestNewLayerItem>>();
  AddItems<TTestNewSelectionItem>(1);
  AddItems<TTestNewLayerItem>(1);
  EXPECT_TRUE(Player().Play(&Events, 0));
  ASSERT_EQ(Events.Count(), 1);
  EXPECT_TRUE(dynamic_cast<TTestNewSelectionItem*>(Events.GetItem(0).get()));
  EXPECT_EQ(Player().GetStatistics().Played, 1);
}

TEST_F(EventsPlayerTest, UnregisteredCommandStaysAndProgressCountsEveryItem) {
  auto factory = std::make_shared<TStandInEventsCommandFactory>();
  Container.RegisterInstance<IEventsExecutor>(std::make_shared<TCommandEventsExecutor>(factory, nullptr, nullptr));
  Events.Add(NewEventsItem<TTestNewLayerItem>());
  const auto unregistered = NewEventsItem<TUnregisteredCommandItem>();
  Events.Add(unregistered);
  Events.Add(NewEventsItem<TTestNewSelectionItem>());
  EXPECT_TRUE(Player().Play(&Events, 0));
  ASSERT_EQ(Events.Count(), 1);
  EXPECT_EQ(Events.GetItem(0), unregistered);
  EXPECT_EQ(Messages->Progress(), (std::vector<std::pair<int32_t, int32_t>>{{3, 1}, {3, 2}, {3, 3}}));
  const auto executions = factory->Executions();
  ASSERT_EQ(executions.size(), 2u);
  EXPECT_EQ(executions[0].Name, QStringLiteral("NewLayer"));
  EXPECT_EQ(executions[1].Name, QStringLiteral("NewSelection"));
  EXPECT_EQ(executions[0].Options.Bits(), 13u);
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
  auto executor = AddExecutor<TCountingExecutor<TTestNewLayerItem>>();
  AddItems<TTestNewLayerItem>(1);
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
  auto executor = AddExecutor<TCountingExecutor<TTestNewLayerItem>>();
  AddItems<TTestNewLayerItem>(5);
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
  auto executor = AddExecutor<TCountingExecutor<TTestNewLayerItem>>();
  AddItems<TTestNewLayerItem>(3);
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
  auto executor = AddExecutor<TCountingExecutor<TTestNewLayerItem>>();
  AddItems<TTestNewLayerItem>(2);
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
  auto executor = AddExecutor<TCountingExecutor<TTestNewLayerItem>>();
  AddItems<TTestNewLayerItem>(3);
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
