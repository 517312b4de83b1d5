#include "commands/Velmira.CommandFactory.h"

#include "commands/Velmira.CommandTasks.h"
#include "core/Core.TypesRegistry.h"
#include "tests/support/Velmira.Commands.TestKit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>

namespace {

// What the test command does; shared by every instance the container creates.
struct TScript {
  std::function<TCanExecuteResult(const TCommandParameterPtr&)> CanExecute = [](const auto&) {
    return TCanExecuteResult::Ok;
  };
  std::function<bool(const TCommandParameterPtr&)> Execute = [](const auto&) { return true; };
  std::function<void(std::shared_ptr<IDocument>&)> Update = [](auto&) {};
  std::atomic<int> Executed{0};
  std::atomic<int> Updated{0};
  std::atomic<bool> UpdateOnMain{true};
  std::atomic<bool> ExecuteOnMain{false};
};

class TScriptedCommand : public ICommand {
public:
  explicit TScriptedCommand(TScript& script) : FScript(script) {}
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr& parameter) override {
    return FScript.CanExecute(parameter);
  }
  bool Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr& parameter) override {
    FScript.ExecuteOnMain = TMainThread::IsMainThread();
    ++FScript.Executed;
    return FScript.Execute(parameter);
  }
  void Update(std::shared_ptr<IDocument>& document) override {
    if (!TMainThread::IsMainThread())
      FScript.UpdateOnMain = false;
    ++FScript.Updated;
    FScript.Update(document);
  }

private:
  TScript& FScript;
};

void RegisterScripted(TContainer& container, const QString& name, TScript& script) {
  container.RegisterType(typeid(ICommand), typeid(TScriptedCommand), name, [&script](TContainer&) -> std::shared_ptr<void> {
    std::shared_ptr<ICommand> command = std::make_shared<TScriptedCommand>(script);
    return command;
  });
}

// A modal dialog that answers a fixed result and, when confirmed, a counted parameter.
class TFakeDialogForm : public ICommandDialogForm, public ICommandDialog {
public:
  TFakeDialogForm(int modalResult, std::atomic<int>& live) : FResult(modalResult), FLive(live) { ++FLive; }
  ~TFakeDialogForm() override { --FLive; }
  int ShowModal() override { return FResult; }
  TCommandParameterPtr GetParameter() override { return std::make_shared<TCountedParameter>(); }

private:
  int FResult;
  std::atomic<int>& FLive;
};

class CommandFactory : public ::testing::Test {
protected:
  CommandFactory() {
    RegisterScripted(Container, QStringLiteral("X"), X);
    RegisterScripted(Container, QStringLiteral("Y"), Y);
    Container.Build();
    ErrorHandler->Executing = [this] { return Factory->GetExecuting(); };
    Factory = std::make_shared<TCommandFactory>(Container, ErrorHandler, Dialogs, std::make_shared<TStandInLocalization>(),
                                                Documents, Interaction, Frames, Progress);
  }
  ~CommandFactory() override {
    Factory.reset();
    // Recorded parameters go with their documents' event lists.
    Documents.reset();
    EXPECT_EQ(LiveCountedParameters.load(), 0);
  }

  void WaitIdle() {
    WaitRunningMainThreadQueue([this] { return Factory->GetExecuting().isEmpty(); });
  }
  void ExpectIdle() {
    EXPECT_TRUE(Factory->GetExecuting().isEmpty());
    EXPECT_TRUE(Interaction->AllZero());
  }

  TLogRecorder Log;
  TScript X;
  TScript Y;
  TContainer Container;
  std::shared_ptr<TFakeErrorHandler> ErrorHandler = std::make_shared<TFakeErrorHandler>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TKitDocuments> Documents = std::make_shared<TKitDocuments>();
  std::shared_ptr<TFakeUserInteraction> Interaction = std::make_shared<TFakeUserInteraction>();
  std::shared_ptr<TFakeFrames> Frames = std::make_shared<TFakeFrames>();
  std::shared_ptr<TFakeProgress> Progress = std::make_shared<TFakeProgress>();
  std::shared_ptr<TCommandFactory> Factory;
  ICommandFactory& Commands() { return *Factory; }
};

const TCommandOptions PlaybackByFactory{TCommandOption::IgnoreBlockedUserInteraction, TCommandOption::ExecuteSynchronous,
                               TCommandOption::Silent};

} // namespace

TEST_F(CommandFactory, RecordsTheParameterAfterUpdateRanOnTheMainThread) {
  auto document = Documents->Open(7);
  TEventsItem* recorded = nullptr;
  std::vector<bool> results;
  {
    auto parameter = std::make_shared<TCountedEventsParameter>();
    recorded = parameter.get();
    X.Update = [&](std::shared_ptr<IDocument>&) { EXPECT_EQ(document->Data()->Events().Count(), 0); };
    Commands().Execute(QStringLiteral("X"), parameter, [&](bool ok) { results.push_back(ok); });
  }
  WaitIdle();
  EXPECT_FALSE(X.ExecuteOnMain);
  EXPECT_TRUE(X.UpdateOnMain);
  ASSERT_EQ(document->Data()->Events().Count(), 1);
  EXPECT_EQ(document->Data()->Events().GetItem(0).get(), recorded);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(Documents->Updates(), std::vector<int32_t>{7});
  EXPECT_EQ(document->Disables, document->Enables);
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TCommandFactory} Executing (X) [2]")));
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TCommandFactory} BeginExecution (Document: 7)")));
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TCommandFactory} EndExecution (Document: 7, Hide Progress: False)")));
  ExpectIdle();
}

TEST_F(CommandFactory, DoNotReleaseParameterStillRecordsButLeavesAPlainParameterWithTheCaller) {
  auto document = Documents->Open(7);
  const TCommandOptions keep{TCommandOption::DoNotReleaseParameter, TCommandOption::ExecuteSynchronous};
  auto recorded = std::make_shared<TCountedEventsParameter>();
  auto plain = std::make_shared<TCountedParameter>();
  Commands().Execute(QStringLiteral("X"), recorded, keep);
  Commands().Execute(QStringLiteral("X"), plain, keep);
  ASSERT_EQ(document->Data()->Events().Count(), 1);
  EXPECT_EQ(document->Data()->Events().GetItem(0).get(), static_cast<TEventsItem*>(recorded.get()));
  EXPECT_EQ(plain.use_count(), 1);
  ExpectIdle();
}

TEST_F(CommandFactory, APlainParameterIsReleasedAfterItsTurn) {
  auto document = Documents->Open(7);
  Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>(),
                     TCommandOptions{TCommandOption::ExecuteSynchronous});
  EXPECT_EQ(LiveCountedParameters.load(), 0);
  EXPECT_EQ(document->Data()->Events().Count(), 0);
  EXPECT_EQ(X.Executed, 1);
}

TEST_F(CommandFactory, RecordsIntoTheDocumentThatUpdateHandsBack) {
  auto old = Documents->Open(7);
  auto created = std::make_shared<TRecordingDocument>(8);
  X.Update = [&](std::shared_ptr<IDocument>& document) { document = created; };
  Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedEventsParameter>());
  WaitIdle();
  EXPECT_EQ(old->Data()->Events().Count(), 0);
  EXPECT_EQ(created->Data()->Events().Count(), 1);
  EXPECT_EQ(Documents->Updates(), std::vector<int32_t>{8});
}

// The outline comes on again only where the execution switched it off: a document that a
// command opens or switches to has its outline set when its window is activated.
TEST_F(CommandFactory, TurnsTheOutlineBackOnOnlyInTheDocumentItTurnedOff) {
  auto first = Documents->Open(7);
  auto second = std::make_shared<TRecordingDocument>(8);
  X.Execute = [&](const auto&) {
    Documents->Add(second);
    return true;
  };
  Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>(),
                     TCommandOptions{TCommandOption::ExecuteSynchronous});
  EXPECT_EQ(first->Disables, 1);
  EXPECT_EQ(first->Enables, 0);
  EXPECT_EQ(second->Disables + second->Enables, 0);

  Documents->Close(8);
  Documents->Close(7);
  auto opened = std::make_shared<TRecordingDocument>(9);
  X.Execute = [&](const auto&) {
    Documents->Add(opened);
    return true;
  };
  Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>(),
                     TCommandOptions{TCommandOption::ExecuteSynchronous});
  EXPECT_EQ(opened->Disables + opened->Enables, 0);
}

TEST_F(CommandFactory, ShowsEachRefusalInOneErrorBoxUnlessSilent) {
  const std::pair<TCanExecuteResult, const char*> cases[] = {
      {TCanExecuteResult::OutOfMemory, "Could not complete your request because there is not enough memory available."},
      {TCanExecuteResult::SizeNotSupported, "Could not complete your request because the document size is not supported."},
      {TCanExecuteResult::InvalidParameter,
       "Could not complete your request because one or more parameters are not valid."},
      {TCanExecuteResult::FileNotSupported, "Could not complete your request because the file format is not supported."},
      {TCanExecuteResult::NotSupported, "Could not complete your request because the command is not supported."},
  };
  Documents->Open(7);
  for (const auto& [refusal, text] : cases) {
    SCOPED_TRACE(text);
    X.CanExecute = [refusal](const auto&) { return refusal; };
    for (bool silent : {false, true}) {
      const std::size_t before = Dialogs->Boxes().size();
      TCommandOptions options{TCommandOption::ExecuteSynchronous};
      if (silent)
        options.Include(TCommandOption::Silent);
      std::vector<bool> results;
      Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedEventsParameter>(), options,
                         [&](bool ok) { results.push_back(ok); });
      EXPECT_EQ(results, std::vector<bool>{false});
      EXPECT_EQ(LiveCountedParameters.load(), 0);
      const auto boxes = Dialogs->Boxes();
      if (silent) {
        EXPECT_EQ(boxes.size(), before);
        continue;
      }
      ASSERT_EQ(boxes.size(), before + 1);
      EXPECT_EQ(boxes.back().Message, QString::fromUtf8(text));
      EXPECT_EQ(boxes.back().Type, TMsgDlgType::Error);
      EXPECT_EQ(boxes.back().Buttons, TMsgDlgButtons{TMsgDlgBtn::OK});
    }
  }
  EXPECT_EQ(X.Executed, 0);
  EXPECT_EQ(Progress->Hides, 0);
  ExpectIdle();
}

TEST_F(CommandFactory, AFailingParameterFallsBackAndTheNextStillRuns) {
  auto document = Documents->Open(7);
  int turn = 0;
  X.Execute = [&](const auto&) {
    if (turn++ == 0)
      throw std::runtime_error("broken");
    return true;
  };
  std::vector<bool> results;
  Commands().Execute(document, QStringLiteral("X"),
                     TCommandParameters{std::make_shared<TCountedEventsParameter>(),
                                        std::make_shared<TCountedEventsParameter>()},
                     TCommandOptions{}, [&](bool ok) { results.push_back(ok); });
  WaitIdle();
  const auto reports = ErrorHandler->Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Phase, TErrorCode::ExecuteCommandInternal);
  EXPECT_EQ(reports[0].Message, QStringLiteral("broken"));
  EXPECT_EQ(reports[0].Executing, QStringList{QStringLiteral("X")});
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TCommandFactory} FailbackUpdate (Document: 7)")));
  // AllItems with AllPreviews, then AllItems.
  EXPECT_EQ(Frames->Calls(), (QStringList{QStringLiteral("Layers:5"), QStringLiteral("History:1")}));
  EXPECT_TRUE(Frames->AllOnMainThread());
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_EQ(document->Data()->Events().Count(), 1);
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TCommandFactory} EndExecution (Document: 7, Hide Progress: True)")));
  EXPECT_EQ(Progress->Hides, 1);
  ExpectIdle();
}

TEST_F(CommandFactory, ASecondCallWhileBlockedRunsNothingAndAnswersFalse) {
  Documents->Open(7);
  std::latch release(1);
  X.Execute = [&](const auto&) {
    release.wait();
    return true;
  };
  Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>());
  std::vector<bool> results;
  Commands().Execute(QStringLiteral("Y"), std::make_shared<TCountedParameter>(), [&](bool ok) { results.push_back(ok); });
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TCommandFactory} Application is already blocked")));
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(Commands().Execute(false, [] { FAIL(); }));
  release.count_down();
  WaitIdle();
  EXPECT_EQ(Y.Executed, 0);
  ExpectIdle();
}

TEST_F(CommandFactory, ADialogCommandShowsItsNameTwiceWhileItsCommandRuns) {
  // Synchronous, so that the dialog's own execution surely still runs when the command does.
  std::atomic<int> forms{0};
  QStringList during;
  X.Execute = [&](const auto&) {
    during = Factory->GetExecuting();
    return true;
  };
  Commands().Execute(QStringLiteral("X"), [&] { return std::make_unique<TFakeDialogForm>(1, forms); },
                     TCommandOptions{TCommandOption::ExecuteSynchronous});
  EXPECT_EQ(during, (QStringList{QStringLiteral("X"), QStringLiteral("X")}));
  EXPECT_EQ(X.Executed, 1);
  EXPECT_EQ(forms, 0);
  EXPECT_EQ(Interaction->Blocks(TInteraction::Application), 2);
  ExpectIdle();
}

TEST_F(CommandFactory, ACancelledDialogRunsNothing) {
  auto document = Documents->Open(7);
  std::atomic<int> forms{0};
  Commands().Execute(QStringLiteral("X"), [&] { return std::make_unique<TFakeDialogForm>(2, forms); });
  EXPECT_EQ(X.Executed, 0);
  EXPECT_EQ(forms, 0);
  EXPECT_EQ(document->Disables, document->Enables);
  ExpectIdle();
}

TEST_F(CommandFactory, AnAsyncActionReturnsFirstAndStaysListedUntilItEnds) {
  std::latch release(1);
  std::atomic<bool> ran{false};
  EXPECT_TRUE(Commands().Execute(true, [&] {
    release.wait();
    ran = true;
  }));
  EXPECT_FALSE(ran);
  EXPECT_EQ(Factory->GetExecuting(), QStringList{QStringLiteral("AnonymousAction")});
  release.count_down();
  WaitIdle();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TCommandFactory} Executing [3]")));
  ExpectIdle();
}

TEST_F(CommandFactory, AFailingActionIsReportedAndEndsWithTheProgressHidden) {
  EXPECT_TRUE(Commands().Execute(false, [] { throw std::runtime_error("action"); }));
  const auto reports = ErrorHandler->Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Phase, TErrorCode::ExecuteCommand);
  EXPECT_EQ(reports[0].Executing, QStringList{QStringLiteral("AnonymousAction")});
  EXPECT_EQ(Progress->Hides, 1);
  ExpectIdle();
}

TEST_F(CommandFactory, AnUnknownCommandIsReportedAndAnswersFalse) {
  std::vector<bool> results;
  Commands().Execute(QStringLiteral("Nothing"), std::make_shared<TCountedParameter>(),
                     [&](bool ok) { results.push_back(ok); });
  const auto reports = ErrorHandler->Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Phase, TErrorCode::ExecuteCommand);
  EXPECT_EQ(results, std::vector<bool>{false});
  ExpectIdle();
}

TEST_F(CommandFactory, ExceptionsFromTheResultCallbackOrUpdateStillEndTheExecution) {
  auto document = Documents->Open(7);
  for (TCommandOptions options : {TCommandOptions{}, TCommandOptions{TCommandOption::ExecuteSynchronous}}) {
    SCOPED_TRACE(options.Bits());
    Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>(), options,
                       [](bool) { throw std::runtime_error("callback"); });
    WaitIdle();
    ExpectIdle();
  }
  X.Update = [](auto&) { throw std::runtime_error("update"); };
  Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedEventsParameter>());
  WaitIdle();
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TCommandFactory} FailbackUpdate (Document: 7)")));
  EXPECT_EQ(document->Data()->Events().Count(), 0);
  EXPECT_EQ(document->Disables, document->Enables - 1);  // the fallback enables once more
  ExpectIdle();
}

TEST_F(CommandFactory, EachExecutionRemovesItsOwnEntry) {
  std::latch release(1);
  X.Execute = [&](const auto&) {
    release.wait();
    return true;
  };
  Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>());
  // Y begins after X and ends before it: X must stay listed.
  Commands().Execute(QStringLiteral("Y"), std::make_shared<TCountedParameter>(), PlaybackByFactory);
  EXPECT_EQ(Factory->GetExecuting(), QStringList{QStringLiteral("X")});
  release.count_down();
  WaitIdle();
  ExpectIdle();
}

TEST_F(CommandFactory, ASynchronousCommandOnTheMainThreadCanWaitForAWorkerThatSynchronisesBack) {
  X.Execute = [](const auto&) {
    std::atomic<bool> done{false};
    std::jthread worker([&] {
      TMainThread::Synchronize([] {});
      done = true;
    });
    WaitRunningMainThreadQueue([&] { return done.load(); });
    return true;
  };
  Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>(), PlaybackByFactory);
  EXPECT_EQ(X.Updated, 1);
  ExpectIdle();
}

TEST(CommandFactoryStress, MainThreadAndPlaybackThreadsAtOnce) {
  TContainer container;
  TScript script;
  RegisterScripted(container, QStringLiteral("X"), script);
  container.Build();
  auto documents = std::make_shared<TKitDocuments>();
  auto document = documents->Open(1);
  auto interaction = std::make_shared<TFakeUserInteraction>();
  auto factory = std::make_shared<TCommandFactory>(container, std::make_shared<TFakeErrorHandler>(),
                                                   std::make_shared<TFakeDialogs>(), std::make_shared<TStandInLocalization>(),
                                                   documents, interaction, std::make_shared<TFakeFrames>(),
                                                   std::make_shared<TFakeProgress>());
  ICommandFactory& commands = *factory;
  constexpr int Threads = 3;
  constexpr int Rounds = 40;
  std::atomic<int> finished{0};
  {
    std::vector<std::jthread> players;
    for (int t = 0; t < Threads; ++t)
      players.emplace_back([&] {
        for (int i = 0; i < Rounds; ++i)
          commands.Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>(), PlaybackByFactory);
        ++finished;
      });
    const TCommandOptions fromMenu{TCommandOption::IgnoreBlockedUserInteraction};
    for (int i = 0; i < Rounds; ++i) {
      commands.Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>(), fromMenu);
      commands.Execute(true, [] {}, fromMenu);
      TMainThread::CheckSynchronize();
    }
    WaitRunningMainThreadQueue([&] { return finished == Threads && factory->GetExecuting().isEmpty(); });
  }
  EXPECT_EQ(script.Executed, Threads * Rounds + Rounds);
  EXPECT_TRUE(factory->GetExecuting().isEmpty());
  EXPECT_TRUE(interaction->AllZero());
  factory.reset();
  EXPECT_EQ(LiveCountedParameters.load(), 0);
}

TEST(CommandFactoryRegistration, RegistersOneSingletonThatTheContainerBuilds) {
  TTypesRegistry& registry = TTypesRegistry::Instance();
  const int32_t before = registry.Count();
  RegisterCommandFactory();
  ASSERT_EQ(registry.Count(), before + 1);
  const TTypesRegistryItem item = registry.GetItem(before);
  EXPECT_EQ(item.ServiceType, std::type_index(typeid(ICommandFactory)));
  EXPECT_EQ(item.ComponentType, std::type_index(typeid(TCommandFactory)));
  EXPECT_TRUE(item.RegisterName.isEmpty());
  EXPECT_TRUE(item.AsSingleton);

  TContainer container;
  container.RegisterInstance<IErrorHandler>(std::make_shared<TFakeErrorHandler>());
  container.RegisterInstance<IDialogs>(std::make_shared<TFakeDialogs>());
  container.RegisterInstance<ILocalization>(std::make_shared<TStandInLocalization>());
  container.RegisterInstance<IDocuments>(std::make_shared<TKitDocuments>());
  container.RegisterInstance<IUserInteraction>(std::make_shared<TFakeUserInteraction>());
  container.RegisterInstance<IFrames>(std::make_shared<TFakeFrames>());
  container.RegisterInstance<IProgress>(std::make_shared<TFakeProgress>());
  container.RegisterType(item.ServiceType, item.ComponentType, item.RegisterName, item.Factory).AsSingleton();
  container.Build();
  auto factory = container.Resolve<ICommandFactory>();
  ASSERT_NE(dynamic_cast<TCommandFactory*>(factory.get()), nullptr);
  EXPECT_EQ(container.Resolve<ICommandFactory>(), factory);
  EXPECT_TRUE(factory->GetExecuting().isEmpty());
}
