/*
 * Tests the command factory from two sides: how it runs a command, and what a finished run
 * publishes. Scripted commands, whose behaviour each test sets through a shared TScript, cover
 * threads, blocking, refusals, failures, dialogs and the recording of parameters. Real commands
 * then check that a successful run sends one change set after its history entry is closed, and
 * that a refused or failing run sends none. Execution may happen on a worker, but Update has to
 * reach the main thread, so tests that start asynchronous work pump the main thread queue until
 * the factory lists nothing as executing. Most tests end by checking that no execution is listed
 * and no interaction stays blocked.
 */
#include "commands/Velmira.CommandFactory.h"

#include "commands/Velmira.CommandTasks.h"
#include "core/Core.TypesRegistry.h"
#include "commands/Velmira.Command.AddGuide.h"
#include "commands/Velmira.Command.ConvertDocument.h"
#include "commands/Velmira.Command.CutToClipboard.h"
#include "commands/Velmira.Command.DeleteLayer.h"
#include "commands/Velmira.Command.MoveLayer.h"
#include "commands/Velmira.Command.NewLayer.h"
#include "commands/Velmira.Command.ResizeDocument.h"
#include "commands/Velmira.Command.ScaleDocument.h"
#include "commands/Velmira.Command.SelectAll.h"
#include "commands/Velmira.Command.SetActiveLayer.h"
#include "commands/Velmira.Command.SetLayerProperties.h"
#include "commands/Velmira.Command.ShowGrid.h"
#include "commands/Velmira.Command.UndoRedo.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "tests/support/Velmira.Commands.FactoryKit.h"
#include "tests/support/Velmira.Commands.TestKit.h"
#include "tests/support/Velmira.PublishedChanges.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>

namespace {

// What the test command does; shared by every instance the container creates.
struct TScript {
  // The defaults accept and succeed, so a test replaces only the step it is about. It must do so
  // before it starts a command, as the functions themselves have no lock.
  std::function<TCanExecuteResult(const TCommandParameterPtr&)> CanExecute = [](const auto&) {
    return TCanExecuteResult::Ok;
  };
  std::function<bool(const TCommandParameterPtr&)> Execute = [](const auto&) { return true; };
  std::function<void(std::shared_ptr<IDocument>&)> Update = [](auto&) {};
  // Atomic because a worker writes these while the test thread may read them.
  std::atomic<int> Executed{0};
  std::atomic<int> Updated{0};
  // Starts true and is only ever set to false, so one Update on a wrong thread stays visible
  // however many correct ones follow.
  std::atomic<bool> UpdateOnMain{true};
  // Unlike the flag above, this holds the thread of the latest Execute only.
  std::atomic<bool> ExecuteOnMain{false};
};

// Passes each call on to the script and notes how often and on which thread it came. It keeps a
// reference, so the script must outlive the commands made from it.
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
  // The document comes by reference, so a script can put another one in its place and the factory
  // goes on with that one.
  void Update(std::shared_ptr<IDocument>& document) override {
    if (!TMainThread::IsMainThread())
      FScript.UpdateOnMain = false;
    ++FScript.Updated;
    FScript.Update(document);
  }

private:
  TScript& FScript;
};

// Ties a name to a script. The lambda captures the script by reference and makes a new command for
// each resolve, which is why counts are kept in the script and not in the command.
void RegisterScripted(TContainer& container, const QString& name, TScript& script) {
  container.RegisterType(typeid(ICommand), typeid(TScriptedCommand), name, [&script](TContainer&) -> std::shared_ptr<void> {
    // Converted to ICommand before the type is lost in the void pointer, so the address is that of
    // the interface under which the container hands it out.
    std::shared_ptr<ICommand> command = std::make_shared<TScriptedCommand>(script);
    return command;
  });
}

// A modal dialog that answers a fixed result and, when confirmed, a counted parameter.
class TFakeDialogForm : public ICommandDialogForm, public ICommandDialog {
public:
  // The counter goes up here and down in the destructor, so a test can tell whether the factory
  // let go of the form.
  TFakeDialogForm(int modalResult, std::atomic<int>& live) : FResult(modalResult), FLive(live) { ++FLive; }
  ~TFakeDialogForm() override { --FLive; }
  // The tests use 1 for a confirmed dialog and 2 for a cancelled one.
  int ShowModal() override { return FResult; }
  TCommandParameterPtr GetParameter() override { return std::make_shared<TCountedParameter>(); }

private:
  int FResult;
  std::atomic<int>& FLive;
};

// Holds a factory built on fakes, with two scripted commands named X and Y. The fakes stay
// reachable as members, so a test can look at dialogs, progress, documents and blocks after a run.
class CommandFactory : public ::testing::Test {
protected:
  CommandFactory() {
    RegisterScripted(Container, QStringLiteral("X"), X);
    RegisterScripted(Container, QStringLiteral("Y"), Y);
    Container.Build();
    // Set before Factory exists. That works because the lambda captures this and reads the member
    // only when an error is reported.
    ErrorHandler->Executing = [this] { return Factory->GetExecuting(); };
    Factory = std::make_shared<TCommandFactory>(Container, ErrorHandler, Dialogs, std::make_shared<TStandInLocalization>(),
                                                Documents, Interaction, Messenger, Progress);
    Messenger->SubscribeToMessage(MessageClassOf<TDocumentsRefreshMessage>(), [this](const void*, const TMessageBase& m) {
      Refreshed.push_back(static_cast<const TDocumentsRefreshMessage&>(m).Value());
      // Stays false after a single message on another thread, just as UpdateOnMain does.
      RefreshedOnMain = RefreshedOnMain && TMainThread::IsMainThread();
    });
  }
  ~CommandFactory() override {
    // The factory goes first and the documents with their event lists next. Only then can a
    // counted parameter that is still alive be called a leak. Counting before Documents is
    // released would include parameters that were rightly recorded.
    Factory.reset();
    // Recorded parameters go with their documents' event lists.
    Documents.reset();
    EXPECT_EQ(LiveCountedParameters.load(), 0);
  }

  void WaitIdle() {
    // Pumps the queue while it waits. Simply blocking here would hang, as the worker needs the
    // main thread for Update.
    WaitRunningMainThreadQueue([this] { return Factory->GetExecuting().isEmpty(); });
  }
  void ExpectIdle() {
    EXPECT_TRUE(Factory->GetExecuting().isEmpty());
    // An empty list alone is not enough: each block that an execution placed must also have been
    // lifted.
    EXPECT_TRUE(Interaction->AllZero());
  }

  TLogRecorder Log;
  // The scripts are declared before the container and the factory. Members are destroyed in
  // reverse order, so the commands' references stay valid until the end.
  TScript X;
  TScript Y;
  TContainer Container;
  std::shared_ptr<TFakeErrorHandler> ErrorHandler = std::make_shared<TFakeErrorHandler>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TKitDocuments> Documents = std::make_shared<TKitDocuments>();
  std::shared_ptr<TFakeUserInteraction> Interaction = std::make_shared<TFakeUserInteraction>();
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  // Takes the messenger when it is constructed, so it has to be declared after Messenger.
  TPublishedChanges Published{Messenger};
  // The documents the factory asked to be shown anew after a failure, and on which thread.
  std::vector<int32_t> Refreshed;
  bool RefreshedOnMain = true;
  std::shared_ptr<TFakeProgress> Progress = std::make_shared<TFakeProgress>();
  std::shared_ptr<TCommandFactory> Factory;
  ICommandFactory& Commands() { return *Factory; }
};

// The options of a playback thread: run within the call, even while the user interface is blocked,
// and without error boxes.
const TCommandOptions PlaybackByFactory{TCommandOption::IgnoreBlockedUserInteraction, TCommandOption::ExecuteSynchronous,
                               TCommandOption::Silent};

} // namespace

TEST_F(CommandFactory, RecordsTheParameterAfterUpdateRanOnTheMainThread) {
  auto document = Documents->Open(7);
  // A bare pointer that does not own the parameter. It serves to show later that the event list
  // holds the very same object and not a copy.
  TEventsItem* recorded = nullptr;
  std::vector<bool> results;
  {
    auto parameter = std::make_shared<TCountedEventsParameter>();
    recorded = parameter.get();
    // Checked inside Update: the list is still empty, so the parameter is recorded only after
    // Update has run.
    X.Update = [&](std::shared_ptr<IDocument>&) { EXPECT_EQ(document->Data()->Events().Count(), 0); };
    Commands().Execute(QStringLiteral("X"), parameter, [&](bool ok) { results.push_back(ok); });
  }
  WaitIdle();
  // No synchronous option was given, so Execute ran on a worker while Update came back to the main
  // thread.
  EXPECT_FALSE(X.ExecuteOnMain);
  EXPECT_TRUE(X.UpdateOnMain);
  ASSERT_EQ(document->Data()->Events().Count(), 1);
  // The test's own pointer went out of scope with the block above, so the event list is what keeps
  // the parameter alive.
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
  // Synchronous, so both results can be checked without waiting for the queue.
  const TCommandOptions keep{TCommandOption::DoNotReleaseParameter, TCommandOption::ExecuteSynchronous};
  auto recorded = std::make_shared<TCountedEventsParameter>();
  auto plain = std::make_shared<TCountedParameter>();
  Commands().Execute(QStringLiteral("X"), recorded, keep);
  Commands().Execute(QStringLiteral("X"), plain, keep);
  // Only the events parameter is recorded. The plain one ran as well but leaves no trace in the
  // list.
  ASSERT_EQ(document->Data()->Events().Count(), 1);
  EXPECT_EQ(document->Data()->Events().GetItem(0).get(), static_cast<TEventsItem*>(recorded.get()));
  // A count of 1 means that the caller holds the only reference and the factory kept none.
  EXPECT_EQ(plain.use_count(), 1);
  ExpectIdle();
}

TEST_F(CommandFactory, APlainParameterIsReleasedAfterItsTurn) {
  auto document = Documents->Open(7);
  Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>(),
                     TCommandOptions{TCommandOption::ExecuteSynchronous});
  // Zero as soon as the synchronous call returns, without waiting for the document or the factory
  // to go.
  EXPECT_EQ(LiveCountedParameters.load(), 0);
  EXPECT_EQ(document->Data()->Events().Count(), 0);
  EXPECT_EQ(X.Executed, 1);
}

TEST_F(CommandFactory, RecordsIntoTheDocumentThatUpdateHandsBack) {
  auto old = Documents->Open(7);
  // Never added to Documents: the factory learns of it only through the reference that Update
  // changes.
  auto created = std::make_shared<TRecordingDocument>(8);
  X.Update = [&](std::shared_ptr<IDocument>& document) { document = created; };
  Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedEventsParameter>());
  WaitIdle();
  EXPECT_EQ(old->Data()->Events().Count(), 0);
  EXPECT_EQ(created->Data()->Events().Count(), 1);
  // The document list is told about 8 and not about 7, on which the command started.
  EXPECT_EQ(Documents->Updates(), std::vector<int32_t>{8});
}

// The outline comes on again only where the execution switched it off: a document that a
// command opens or switches to has its outline set when its window is activated.
TEST_F(CommandFactory, TurnsTheOutlineBackOnOnlyInTheDocumentItTurnedOff) {
  auto first = Documents->Open(7);
  auto second = std::make_shared<TRecordingDocument>(8);
  // Adds another document in the middle of the run, as a command that opens a file would.
  X.Execute = [&](const auto&) {
    Documents->Add(second);
    return true;
  };
  Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>(),
                     TCommandOptions{TCommandOption::ExecuteSynchronous});
  EXPECT_EQ(first->Disables, 1);
  // The execution switched the outline off in the first document and ended with the second, so
  // neither is enabled: the first is no longer the current one, and the second was never switched
  // off.
  EXPECT_EQ(first->Enables, 0);
  EXPECT_EQ(second->Disables + second->Enables, 0);

  // With both closed, the next run starts without a document and has no outline to switch off.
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
      // Boxes from earlier cases stay in the list, so only the growth counts: one more box for a
      // normal run, none for a silent one.
      const std::size_t before = Dialogs->Boxes().size();
      TCommandOptions options{TCommandOption::ExecuteSynchronous};
      if (silent)
        options.Include(TCommandOption::Silent);
      std::vector<bool> results;
      Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedEventsParameter>(), options,
                         [&](bool ok) { results.push_back(ok); });
      EXPECT_EQ(results, std::vector<bool>{false});
      // Even a parameter that could be recorded is let go when the command is refused.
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
  // A refusal is no failure of the run: nothing was executed, and the progress is not hidden.
  EXPECT_EQ(Progress->Hides, 0);
  ExpectIdle();
}

TEST_F(CommandFactory, AFailingParameterFallsBackAndTheNextStillRuns) {
  auto document = Documents->Open(7);
  int turn = 0;
  X.Execute = [&](const auto&) {
    // The first turn throws and the second succeeds. One command script serves both, so the
    // counter tells them apart.
    if (turn++ == 0)
      throw std::runtime_error("broken");
    return true;
  };
  std::vector<bool> results;
  // Two parameters in one call make two turns of the same execution, each with its own answer to
  // the callback.
  Commands().Execute(document, QStringLiteral("X"),
                     TCommandParameters{std::make_shared<TCountedEventsParameter>(),
                                        std::make_shared<TCountedEventsParameter>()},
                     TCommandOptions{}, [&](bool ok) { results.push_back(ok); });
  WaitIdle();
  const auto reports = ErrorHandler->Reports();
  ASSERT_EQ(reports.size(), 1u);
  // An exception inside the command has its own phase. Failures outside it, such as an unknown
  // command name, are reported as ExecuteCommand.
  EXPECT_EQ(reports[0].Phase, TErrorCode::ExecuteCommandInternal);
  EXPECT_EQ(reports[0].Message, QStringLiteral("broken"));
  EXPECT_EQ(reports[0].Executing, QStringList{QStringLiteral("X")});
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TCommandFactory} FailbackUpdate (Document: 7)")));
  // The failed turn asks for its document to be shown anew and publishes no change set.
  EXPECT_EQ(Refreshed, std::vector<int32_t>{7});
  EXPECT_TRUE(RefreshedOnMain);
  EXPECT_EQ(Published.Count(), 0u);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  // Two parameters went in, but only the second turn succeeded and was recorded.
  EXPECT_EQ(document->Data()->Events().Count(), 1);
  // The failure in the first turn makes the whole execution end with the progress hidden, although
  // the second turn went well.
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TCommandFactory} EndExecution (Document: 7, Hide Progress: True)")));
  EXPECT_EQ(Progress->Hides, 1);
  ExpectIdle();
}

TEST_F(CommandFactory, ASecondCallWhileBlockedRunsNothingAndAnswersFalse) {
  Documents->Open(7);
  // Keeps X inside Execute until the test lets it go, so the factory is surely blocked when Y is
  // tried.
  std::latch release(1);
  X.Execute = [&](const auto&) {
    release.wait();
    return true;
  };
  // Returns at once because X runs on a worker. With a synchronous call the test would wait on its
  // own latch for ever.
  Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>());
  std::vector<bool> results;
  Commands().Execute(QStringLiteral("Y"), std::make_shared<TCountedParameter>(), [&](bool ok) { results.push_back(ok); });
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TCommandFactory} Application is already blocked")));
  // The refusal is already there without any waiting, and the callback still gets an answer.
  EXPECT_EQ(results, std::vector<bool>{false});
  // An action is turned away by its return value, as it has no callback. If it ran, FAIL would end
  // the test as failed.
  EXPECT_FALSE(Commands().Execute(false, [] { FAIL(); }));
  // Must come before WaitIdle, which would otherwise wait for a command that cannot finish.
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
  // The factory receives a function that makes the form, so it creates the dialog itself and also
  // destroys it, as the live count of 0 below shows.
  Commands().Execute(QStringLiteral("X"), [&] { return std::make_unique<TFakeDialogForm>(1, forms); },
                     TCommandOptions{TCommandOption::ExecuteSynchronous});
  // One entry belongs to the dialog's execution and one to the command that it started with its
  // parameter.
  EXPECT_EQ(during, (QStringList{QStringLiteral("X"), QStringLiteral("X")}));
  EXPECT_EQ(X.Executed, 1);
  EXPECT_EQ(forms, 0);
  // Both executions block the application, one inside the other, and both blocks must be lifted
  // again.
  EXPECT_EQ(Interaction->Blocks(TInteraction::Application), 2);
  ExpectIdle();
}

TEST_F(CommandFactory, ACancelledDialogRunsNothing) {
  auto document = Documents->Open(7);
  std::atomic<int> forms{0};
  // No waiting is needed although the options are the defaults: by the time this call returns, the
  // dialog is closed and nothing was started.
  Commands().Execute(QStringLiteral("X"), [&] { return std::make_unique<TFakeDialogForm>(2, forms); });
  EXPECT_EQ(X.Executed, 0);
  EXPECT_EQ(forms, 0);
  EXPECT_EQ(document->Disables, document->Enables);
  ExpectIdle();
}

TEST_F(CommandFactory, AnAsyncActionReturnsFirstAndStaysListedUntilItEnds) {
  std::latch release(1);
  std::atomic<bool> ran{false};
  // Here true asks for an asynchronous run, and the returned true says that the action was
  // accepted, not that it is done.
  EXPECT_TRUE(Commands().Execute(true, [&] {
    release.wait();
    ran = true;
  }));
  // Certain and not a matter of timing: the action is held at the latch until the count goes down.
  EXPECT_FALSE(ran);
  // An action has no command name, so it is listed under a fixed one.
  EXPECT_EQ(Factory->GetExecuting(), QStringList{QStringLiteral("AnonymousAction")});
  release.count_down();
  WaitIdle();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TCommandFactory} Executing [3]")));
  ExpectIdle();
}

TEST_F(CommandFactory, AFailingActionIsReportedAndEndsWithTheProgressHidden) {
  // With false the action runs within the call, so its report can be read right after. The answer
  // is still true, since the action was started and its failure goes to the error handler.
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
  // The name cannot be resolved, so there is no command to ask or run, but the callback is still
  // answered with false.
  EXPECT_EQ(results, std::vector<bool>{false});
  ExpectIdle();
}

TEST_F(CommandFactory, ExceptionsFromTheResultCallbackOrUpdateStillEndTheExecution) {
  auto document = Documents->Open(7);
  // The callback is tried on both paths, since an exception there must not leave the execution
  // listed or the interaction blocked, whether it ran on a worker or in the call.
  for (TCommandOptions options : {TCommandOptions{}, TCommandOptions{TCommandOption::ExecuteSynchronous}}) {
    SCOPED_TRACE(options.Bits());
    Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>(), options,
                       [](bool) { throw std::runtime_error("callback"); });
    WaitIdle();
    ExpectIdle();
  }
  // This time the command itself succeeds and only Update fails.
  X.Update = [](auto&) { throw std::runtime_error("update"); };
  Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedEventsParameter>());
  WaitIdle();
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TCommandFactory} FailbackUpdate (Document: 7)")));
  // Recording comes after Update, so an exception there leaves the list empty although Execute had
  // succeeded.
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
  // Y was synchronous and is over by now. Removing simply the latest or the first entry could take
  // the wrong one, so each execution must find its own.
  EXPECT_EQ(Factory->GetExecuting(), QStringList{QStringLiteral("X")});
  release.count_down();
  WaitIdle();
  ExpectIdle();
}

TEST_F(CommandFactory, ASynchronousCommandOnTheMainThreadCanWaitForAWorkerThatSynchronisesBack) {
  X.Execute = [](const auto&) {
    std::atomic<bool> done{false};
    // The worker waits in Synchronize until the main thread runs its empty function, while the
    // command on the main thread waits for the worker.
    std::jthread worker([&] {
      TMainThread::Synchronize([] {});
      done = true;
    });
    // Waiting here pumps the queue and so breaks the circle. A plain wait for the flag would hang
    // both threads.
    WaitRunningMainThreadQueue([&] { return done.load(); });
    return true;
  };
  Commands().Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>(), PlaybackByFactory);
  // The command also gets through to its Update, which needs the main thread that it is already
  // running on.
  EXPECT_EQ(X.Updated, 1);
  ExpectIdle();
}

// Three playback threads and the main thread use one factory at the same time. Every call ignores
// the block, so none may be turned away, and the count at the end shows whether a run was lost.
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
                                                   documents, interaction, std::make_shared<TTestMessenger>(),
                                                   std::make_shared<TFakeProgress>());
  ICommandFactory& commands = *factory;
  constexpr int Threads = 3;
  constexpr int Rounds = 40;
  std::atomic<int> finished{0};
  {
    // The inner block matters: jthread joins when the vector is destroyed, so all players have
    // ended before the checks below.
    std::vector<std::jthread> players;
    for (int t = 0; t < Threads; ++t)
      players.emplace_back([&] {
        for (int i = 0; i < Rounds; ++i)
          commands.Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>(), PlaybackByFactory);
        ++finished;
      });
    const TCommandOptions fromMenu{TCommandOption::IgnoreBlockedUserInteraction};
    for (int i = 0; i < Rounds; ++i) {
      // Asynchronous, unlike the calls of the players, so several of these can be under way when
      // the next round starts.
      commands.Execute(QStringLiteral("X"), std::make_shared<TCountedParameter>(), fromMenu);
      commands.Execute(true, [] {}, fromMenu);
      // Gives waiting workers a chance at the main thread in each round, instead of leaving them
      // all to the end.
      TMainThread::CheckSynchronize();
    }
    // Waits inside the block, before the threads are joined. Joining first would stop the main
    // thread from pumping while a player may still need it for Update, and neither would go on.
    WaitRunningMainThreadQueue([&] { return finished == Threads && factory->GetExecuting().isEmpty(); });
  }
  // With 3 threads and 40 rounds this is 120 runs from the players and 40 from the main thread,
  // 160 in all. The anonymous actions do not touch the script.
  EXPECT_EQ(script.Executed, Threads * Rounds + Rounds);
  EXPECT_TRUE(factory->GetExecuting().isEmpty());
  EXPECT_TRUE(interaction->AllZero());
  factory.reset();
  EXPECT_EQ(LiveCountedParameters.load(), 0);
}

TEST(CommandFactoryRegistration, RegistersOneSingletonThatTheContainerBuilds) {
  TTypesRegistry& registry = TTypesRegistry::Instance();
  // The registry is shared by the whole process and may already hold items, so the new one is
  // looked up at the old count and not at 0.
  const int32_t before = registry.Count();
  RegisterCommandFactory();
  ASSERT_EQ(registry.Count(), before + 1);
  const TTypesRegistryItem item = registry.GetItem(before);
  EXPECT_EQ(item.ServiceType, std::type_index(typeid(ICommandFactory)));
  EXPECT_EQ(item.ComponentType, std::type_index(typeid(TCommandFactory)));
  EXPECT_TRUE(item.RegisterName.isEmpty());
  EXPECT_TRUE(item.AsSingleton);

  TContainer container;
  // The type arguments name the interfaces, because the fakes are passed as pointers to their own
  // types.
  container.RegisterInstance<IErrorHandler>(std::make_shared<TFakeErrorHandler>());
  container.RegisterInstance<IDialogs>(std::make_shared<TFakeDialogs>());
  container.RegisterInstance<ILocalization>(std::make_shared<TStandInLocalization>());
  container.RegisterInstance<IDocuments>(std::make_shared<TKitDocuments>());
  container.RegisterInstance<IUserInteraction>(std::make_shared<TFakeUserInteraction>());
  container.RegisterInstance<IMessenger>(std::make_shared<TTestMessenger>());
  container.RegisterInstance<IProgress>(std::make_shared<TFakeProgress>());
  // Uses the values just read from the registry, so the item's own factory function is what gets
  // tested, with the fakes as its dependencies.
  container.RegisterType(item.ServiceType, item.ComponentType, item.RegisterName, item.Factory).AsSingleton();
  container.Build();
  auto factory = container.Resolve<ICommandFactory>();
  ASSERT_NE(dynamic_cast<TCommandFactory*>(factory.get()), nullptr);
  // A second resolve must give the same object. Two factories would each keep their own list of
  // what is executing.
  EXPECT_EQ(container.Resolve<ICommandFactory>(), factory);
  EXPECT_TRUE(factory->GetExecuting().isEmpty());
}

// ==========================================================================================
// What one real command publishes
// ==========================================================================================

namespace {

// Renames the active layer, then fails.
class TFailingCommand : public ICommand {
public:
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) override {
    return TCanExecuteResult::Ok;
  }
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr&) override {
    // The change is made before the exception on purpose, so the run leaves a half finished
    // document and a change that must not be published.
    document->Data()->Layer().Active()->SetName(QStringLiteral("Half done"));
    throw std::runtime_error("broken");
  }
  void Update(std::shared_ptr<IDocument>&) override {}
};

// Runs real commands on a layered document and notes, for each published set, the thread and the
// state of the history at the moment it arrived.
class CommandFactoryChanges : public TFactoryCommandTest {
protected:
  void SetUp() override {
    static const bool registered = [] {
      // Goes through the registration functions as plain function pointers. The static keeps this
      // to once per process.
      for (void (*registration)() :
           {RegisterNewLayerCommand, RegisterDeleteLayerCommand, RegisterMoveLayerCommand,
            RegisterSetLayerPropertiesCommand, RegisterSetActiveLayerCommand, RegisterUndoRedoCommand,
            RegisterSelectAllCommand, RegisterResizeDocumentCommand, RegisterConvertDocumentCommand,
            RegisterScaleDocumentCommand, RegisterAddGuideCommand, RegisterShowGridCommand,
            RegisterCutToClipboardCommand})
        registration();
      return true;
    }();
    (void)registered;
    // Added to this fixture's container and not by the once-only block above, so it has to be
    // repeated for each test, before the base SetUp.
    Container->RegisterType(typeid(ICommand), typeid(TFailingCommand), QStringLiteral("Failing"),
                            [](TContainer&) -> std::shared_ptr<void> {
                              std::shared_ptr<ICommand> command = std::make_shared<TFailingCommand>();
                              return command;
                            });
    TFactoryCommandTest::SetUp();
    Document = OpenLayered(1);
    Messenger->SubscribeToMessage(MessageClassOf<TDocumentChangedMessage>(), [this](const void*, const TMessageBase& m) {
      // Read inside the handler, because after the run the history would look closed even if the
      // set had been sent too early.
      const THistory& history = static_cast<const TDocumentChangedMessage&>(m).Document()->History();
      Seen.push_back({TMainThread::IsMainThread(), history.IsOpen(), history.EntryIndex()});
    });
  }

  void TearDown() override {
    // The document is released before the base class takes its surroundings down.
    Document.reset();
    TFactoryCommandTest::TearDown();
  }

  // How the world looked when a set came.
  struct TSeen {
    bool OnMainThread, HistoryOpen;
    int32_t HistoryIndex;
  };
  std::shared_ptr<TRecordingDocument> Document;
  std::vector<TSeen> Seen;
};

}  // namespace

TEST_F(CommandFactoryChanges, OneRunPublishesOneSetWithExactlyItsPartsOnTheMainThreadAfterItsHistoryEntry) {
  using C = TDocumentChange;
  using TItems = std::vector<int32_t>;
  const auto id = [](const TDocumentData& data, int32_t index) { return data.Layer().GetLayer(index)->ID(); };
  // Lists the IDs of all layers except groups: a change to the whole document, such as a new size
  // or mode, is expected to report new pixels for just these.
  const auto contentLayers = [&](const TDocumentData& data) {
    TItems items;
    for (int32_t i = 0; i < data.Layer().Count(); ++i)
      if (data.Layer().GetLayer(i)->Style() != TLayerStyle::Group) items.push_back(id(data, i));
    return items;
  };
  using TCheck = std::function<void(const TDocumentData&, const TDocumentChanges&)>;
  struct TCase {
    const char* Name;
    // Prepare and Check may be left empty. The loop below tests both before it calls them.
    std::function<void(TDocumentData&)> Prepare;
    TCommandName Command;
    TCommandParameterPtr Parameter;
    TDocumentChangeKinds Parts;
    TCheck Check;
  };
  // Each case states the full set of kinds, so an extra kind fails just like a missing one.
  // Parameters are created here once, and each serves a single run.
  const TCase cases[] = {
      {"Layer added", {}, TCommandName::NewLayer,
       std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Pixel, QStringLiteral("New"), 100,
                                                   TZTKBlendMode::Blend, TLayerColor::Default()),
       {C::LayerAdded, C::ActiveLayer, C::History},
       [](const TDocumentData& d, const TDocumentChanges& c) {
         // The new layer becomes the active one, so its ID is read from there after the run.
         EXPECT_EQ(c.Items(C::LayerAdded), TItems{d.Layer().Active()->ID()});
       }},
      {"Layer deleted", {}, TCommandName::DeleteLayer, std::make_shared<TDeleteLayerCommandParameter>(Layer1, false),
       {C::LayerDeleted, C::ActiveLayer, C::History, C::Pixels},
       [](const TDocumentData&, const TDocumentChanges& c) { EXPECT_EQ(c.Area(), (TRect{2, 3, 22, 18})); }},
      {"Layer moved", {}, TCommandName::MoveLayer,
       std::make_shared<TMoveLayerCommandParameter>(Layer1, TMoveLayerDirection::BringForward),
       {C::LayerMoved, C::History, C::Pixels},
       [&](const TDocumentData& d, const TDocumentChanges& c) {
         // The layers swapped places: "Layer 1" is above "Layer 2" now.
         EXPECT_EQ(c.Items(C::LayerMoved), TItems{id(d, Layer2)});
         // The area of the moved layer is enough to draw anew, since nothing changes outside it.
         EXPECT_EQ(c.Area(), (TRect{2, 3, 22, 18}));
       }},
      {"Layer renamed", {}, TCommandName::SetLayerProperties,
       std::make_shared<TSetLayerPropertiesCommandParameter>(Layer2, QStringLiteral("Renamed"), TLayerColor::Default()),
       {C::LayerProperties, C::History},
       [&](const TDocumentData& d, const TDocumentChanges& c) {
         // Only the name changes, so no pixels are expected among the parts, unlike when a layer
         // is deleted or moved.
         EXPECT_EQ(c.Items(C::LayerProperties), TItems{id(d, Layer2)});
       }},
      {"Active layer", {}, TCommandName::SetActiveLayer, std::make_shared<TSetActiveLayerCommandParameter>(Layer1),
       {C::ActiveLayer}, {}},
      {"History step",
       [](TDocumentData& d) {
         // Builds the entry by hand. The properties are pushed before the rename, so the entry
         // keeps the old name for the undo.
         d.History().BeginAdd(QStringLiteral("Rename"), THistoryEntryKind::Default)->LayerProperties().Push(d.Layer().Active());
         d.Layer().Active()->SetName(QStringLiteral("Renamed"));
         d.History().EndAdd();
       },
       TCommandName::UndoRedo, std::make_shared<TUndoRedoCommandParameter>(TUndoRedoCommandDirection::OneBack),
       {C::History, C::HistoryStep, C::LayerProperties},
       [&](const TDocumentData& d, const TDocumentChanges& c) {
         EXPECT_EQ(c.Items(C::LayerProperties), TItems{id(d, Layer2)});
       }},
      {"Selection", {}, TCommandName::SelectAll, std::make_shared<TSelectAllCommandParameter>(),
       {C::Selection, C::History}, {}},
      {"Size", {}, TCommandName::ResizeDocument,
       std::make_shared<TResizeDocumentCommandParameter>(50, 40, TResizeAnchor::Center, TColorRGB8{}),
       {C::Size, C::LayerPixels, C::Pixels, C::History},
       [&](const TDocumentData& d, const TDocumentChanges& c) {
         EXPECT_EQ(c.Items(C::LayerPixels), contentLayers(d));
         EXPECT_EQ(c.Area(), WholeDocumentArea);
       }},
      {"Resolution", {}, TCommandName::ScaleDocument,
       std::make_shared<TScaleDocumentCommandParameter>(40, 30, 300, false, TBitmapScaleQuality::Lanczos),
       {C::Resolution, C::History}, {}},
      {"Mode", {}, TCommandName::ConvertDocument, std::make_shared<TConvertDocumentCommandParameter>(TZTKColorMode::RGB16),
       {C::Mode, C::LayerPixels, C::Pixels, C::History},
       [&](const TDocumentData& d, const TDocumentChanges& c) { EXPECT_EQ(c.Items(C::LayerPixels), contentLayers(d)); }},
      {"Guides", {}, TCommandName::AddGuide,
       std::make_shared<TAddGuideCommandParameter>(TZTKGuideOrientation::Vertical, 10), {C::Guides, C::History}, {}},
      {"Grid", {}, TCommandName::ShowGrid,
       std::make_shared<TShowGridCommandParameter>(TZTKGridElement::Grid, TShowGridAction::Show), {C::Grid}, {}},
      {"Pixels of a rectangle",
       [](TDocumentData& d) {
         // Cutting works on the active layer, so Layer1 is made active before the selection is
         // set.
         d.Layer().SetActiveIndex(Layer1);
         Select(d, {4, 5, 12, 9}, 3);
       },
       TCommandName::CutToClipboard, std::make_shared<TCutToClipboardCommandParameter>(),
       {C::LayerPixels, C::History, C::Pixels},
       [&](const TDocumentData& d, const TDocumentChanges& c) {
         EXPECT_EQ(c.Items(C::LayerPixels), TItems{id(d, Layer1)});
         // The area is that of the whole layer, larger than the selected rectangle that was cut.
         EXPECT_EQ(c.Area(), (TRect{2, 3, 22, 18}));
       }},
  };
  int32_t documentID = 1;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case gets a fresh document, so no case sees changes from another. The ID is raised
    // first and so starts at 2, as SetUp has already opened 1.
    Document = OpenLayered(++documentID);
    TDocumentData& data = *Document->Data();
    if (c.Prepare) c.Prepare(data);
    // Clears what Prepare and the opening may have published, so exactly one set can be asked for
    // below.
    Published.Clear();
    Seen.clear();
    // Read after Prepare, which may itself have added an entry, as the history step does.
    const int32_t entries = data.History().EntryIndex();
    Execute(Document, c.Command, c.Parameter);
    ASSERT_EQ(Published.Count(), 1u);
    const TDocumentChanges changes = Published.Last();
    EXPECT_EQ(changes.Kinds(), c.Parts);
    EXPECT_EQ(Published.Documents(), std::vector<const TDocumentData*>{&data});
    if (c.Check) c.Check(data, changes);
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_TRUE(Seen[0].OnMainThread);
    // The entry must be closed before the set goes out, or a listener would read a history that is
    // still being written.
    EXPECT_FALSE(Seen[0].HistoryOpen);
    // A new history entry is complete by then: it is the current one.
    EXPECT_EQ(Seen[0].HistoryIndex, data.History().EntryIndex());
    // A step through the history moves the index without adding an entry, so only the other
    // changes to the history must land one entry further on. From 0, for example, they end at 1.
    if (changes.Contains(C::History) && !changes.Contains(C::HistoryStep)) {
      EXPECT_EQ(Seen[0].HistoryIndex, entries + 1);
    }
  }
}

TEST_F(CommandFactoryChanges, ARefusedOrFailingCommandPublishesNothing) {
  TDocumentData& data = *Document->Data();
  // This command refuses the Text style. Silent keeps the refusal from opening an error box.
  Execute(Document, TCommandName::NewLayer,
          std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Text, QStringLiteral("New"), 100,
                                                      TZTKBlendMode::Blend, TLayerColor::Default()),
          TCommandOptions{TCommandOption::Silent});
  // Called on the factory by name, since the failing command has no TCommandName. The run is
  // asynchronous, so the queue is pumped until it is over.
  Factory->Execute(Document, QStringLiteral("Failing"), std::make_shared<TCountedParameter>());
  WaitRunningMainThreadQueue([this] { return Factory->GetExecuting().isEmpty(); });
  // Shows that the command really ran and changed the model before it failed. The change stays, as
  // there was no history entry to take it back with.
  EXPECT_EQ(data.Layer().Active()->Name(), QStringLiteral("Half done"));
  EXPECT_EQ(Published.Count(), 0u);
  // Just one refresh after two unsuccessful runs: the failure asks for it, the refusal does not.
  EXPECT_EQ(std::ranges::count(Messenger->Sent(), MessageClassOf<TDocumentsRefreshMessage>()), 1);
  // What the failed command recorded is gone: the next run publishes its own changes only.
  Execute(Document, TCommandName::SetActiveLayer, std::make_shared<TSetActiveLayerCommandParameter>(Layer1));
  ASSERT_EQ(Published.Count(), 1u);
  // If the rename of the failed run had been kept, LayerProperties would turn up in this set as
  // well.
  EXPECT_EQ(Published.Last().Kinds(), TDocumentChangeKinds{TDocumentChange::ActiveLayer});
}
