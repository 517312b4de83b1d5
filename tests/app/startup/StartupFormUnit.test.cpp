/*
 * Drives the start-up window with a fake in place of the real tasks and checks what it shows, when
 * it runs them and how it ends. MakeForm gives the window a container and a factory for the main
 * form; showing the window leads to Startup, whose messages reach it through the shared messenger.
 * PumpUntilMainForm then processes events until the factory's widget is visible. The window frees
 * itself, while the main form and the shared resources are left for the tests to delete.
 */
#include "app/startup/StartupFormUnit.h"

#include "app/startup/Velmira.StartupJobs.h"
#include "core/Velmira.StartupShutdown.Task.h"

#include "app/services/Velmira.Messenger.h"
#include "app/settings/Velmira.FormHelper.h"
#include "core/Velmira.Application.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "tests/app/TestApplication.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/mainwindow/SharedResourcesUnit.h"
#include "ui/mainwindow/Velmira.SharedImages.h"

#include <QElapsedTimer>
#include <QPointer>
#include <gtest/gtest.h>

#include <functional>
#include <future>

namespace {

// Sends what the thirteen tasks and the plug-in host send, and notes what the window showed.
class TFakeStartup : public IStartupShutdown {
public:
  explicit TFakeStartup(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {}
  void Startup() override {
    ++Runs;
    // Captured during the run, because the application has moved on to Running by the time the
    // test can look.
    State = TApplicationHelper::GetState();
    for (int task = 0; task < 13; ++task) {
      FMessenger->SendMessage(this, std::make_unique<TStartupShutdownStatusChangedMessage>(
                                        task == 6 ? QStringLiteral("Initializing Plugins")
                                                  : QStringLiteral("Initializing Application"),
                                        true));
      // The plug-in line is sent with false and is not counted: the final status has 13 dots for
      // the 13 messages sent with true, not 14.
      if (task == 6) {
        FMessenger->SendMessage(
            this, std::make_unique<TStartupShutdownStatusChangedMessage>(QStringLiteral("Loading Plugin: Filter"), false));
        // Read at once, since the next task's message replaces the text.
        AfterPluginLine = Form->StatusText();
      }
    }
    AfterLastTask = Form->StatusText();
    if (Then)
      Then();
  }
  void Shutdown() override {}

  // Not owned. Startup uses it without a null check, so MakeForm sets it before the window can be
  // shown.
  TStartupForm* Form = nullptr;
  int Runs = 0;
  TApplicationState State = TApplicationState::Initializing;
  QString AfterPluginLine, AfterLastTask;
  // Runs after the tasks, on the main thread.
  std::function<void()> Then;

private:
  std::shared_ptr<IMessenger> FMessenger;
};

// A start-up task beside the main thread that says what it does, then takes until the test
// lets it finish.
class TSlowBesideTask : public TStartupShutdownTaskBase {
public:
  TSlowBesideTask(std::shared_ptr<IMessenger> messenger, std::shared_future<void> released)
      : TStartupShutdownTaskBase(std::move(messenger), nullptr, nullptr), FReleased(std::move(released)) {}
  TStartupShutdownTask Task() const override { return TStartupShutdownTask::FontsInit; }
  // Puts Execute on another thread, where its wait does not stop the main thread's events.
  bool RunsBeside() const override { return true; }
  void Execute() override {
    UpdateStatus(QStringLiteral("Loading Fonts"));
    FReleased.wait();
    Made = 3;
  }
  // Written on the other thread; the test reads it only after Wait has returned, so the two
  // accesses do not overlap.
  int Made = 0;

private:
  std::shared_future<void> FReleased;
};

class StartupFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    TestApplication();
    // All registrations come before Build, and the tests create the window only after it.
    Container.RegisterInstance<IMessenger>(Messenger);
    Container.RegisterInstance<IErrorHandler>(std::make_shared<TRecordingErrorHandler>());
    // Translates a single text and returns the others unchanged, so a test can see both a
    // translated status and one shown as sent.
    Container.RegisterInstance<ILocalization>(std::make_shared<TStandInLocalization>([](const QString& text) {
      return text == u"Initializing Application" ? QStringLiteral("Anwendung startet") : text;
    }));
    Container.RegisterInstance<IStartupShutdown>(Startup);
    Container.RegisterInstance<ISharedImages>(std::make_shared<TSharedImages>());
    // Being a singleton, the manager a test resolves is the same object that the shared resources
    // hold.
    Container.RegisterType<TZTKMemoryManager, TZTKMemoryManager>().AsSingleton();
    Container.Build();
  }
  void TearDown() override {
    // The shared resources the start-up made belong to the application; they go with the test.
    delete SharedResources();
    TFormHelper::Reset();
  }

  // The delay is the wait between showing the window and running the tasks. The caller does not
  // delete the returned window.
  TStartupForm* MakeForm(std::chrono::milliseconds delay) {
    auto* form = new TStartupForm(
        Container,
        [this](TContainer&) -> QWidget* {
          // MainForm is a QPointer: it is null until the factory runs, which the pump relies on,
          // and null again once the test deletes the widget.
          MainForm = new QWidget();
          MainForm->setObjectName(QStringLiteral("MainForm"));
          return MainForm;
        },
        delay);
    Startup->Form = form;
    return form;
  }

  // Gives null when no shared resources were made; deleting null does nothing, so TearDown also
  // works after a test that stopped early.
  static TSharedResources* SharedResources() {
    return dynamic_cast<TSharedResources*>(QCoreApplication::instance()->findChild<QObject*>(
        QStringLiteral("SharedResources"), Qt::FindDirectChildrenOnly));
  }

  // Gives up after 5 seconds, so a start-up that never finishes fails the test instead of hanging
  // it.
  bool PumpUntilMainForm() {
    QElapsedTimer timer;
    timer.start();
    while (!MainForm || !MainForm->isVisible()) {
      if (timer.elapsed() > 5000)
        return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }

  std::shared_ptr<TMessenger> Messenger = std::make_shared<TMessenger>();
  std::shared_ptr<TFakeStartup> Startup = std::make_shared<TFakeStartup>(Messenger);
  TContainer Container;
  QPointer<QWidget> MainForm;
};

} // namespace

TEST_F(StartupFormTest, ShowsTheTranslatedStatusAndThirteenDotsAfterTheLastTask) {
  TStartupForm* form = MakeForm(std::chrono::milliseconds(0));
  EXPECT_EQ(form->StatusText(), QStringLiteral("Anwendung startet"));
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Velmira"));
  EXPECT_EQ(form->size(), QSize(480, 270)) << "the window takes the About picture's size";
  // Set before show, so that the fake finds Starting when it runs and the later change to Running
  // can be told apart.
  TApplicationHelper::SetState(TApplicationState::Starting);
  QPointer<TStartupForm> watched(form);
  form->show();
  ASSERT_TRUE(PumpUntilMainForm());
  EXPECT_EQ(Startup->State, TApplicationState::Starting);
  EXPECT_EQ(TApplicationHelper::GetState(), TApplicationState::Running);
  // A plug-in line shows no dots; an untranslated text is shown as sent.
  EXPECT_EQ(Startup->AfterPluginLine, QStringLiteral("Loading Plugin: Filter"));
  EXPECT_EQ(Startup->AfterLastTask, QStringLiteral("Anwendung startet") + QString(13, u'.'));
  // Pumping with processEvents outside a running event loop does not reliably carry out deferred
  // deletions, so they are delivered by hand before the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull()) << "the start-up window is freed";
  TSharedResources* resources = SharedResources();
  ASSERT_NE(resources, nullptr) << "the shared resources were made and outlive the window";
  EXPECT_EQ(resources->ZTKMemoryManager(), Container.Resolve<TZTKMemoryManager>());
  delete MainForm;
}

TEST_F(StartupFormTest, TheTasksStartAfterTheWaitAndOnlyOnce) {
  TStartupForm* form = MakeForm(std::chrono::milliseconds(200));
  // The window is shown twice within the 200 ms wait, yet the tasks may run only once.
  form->show();
  form->hide();
  form->show();
  QCoreApplication::processEvents();
  // One pass of events comes well before the wait is over, so nothing has run yet.
  EXPECT_EQ(Startup->Runs, 0);
  ASSERT_TRUE(PumpUntilMainForm());
  EXPECT_EQ(Startup->Runs, 1);
  delete MainForm;
}

TEST_F(StartupFormTest, ASlowTaskBesideTheMainThreadDoesNotHoldTheMainWindow) {
  std::promise<void> release;
  const auto jobs = std::make_shared<TStartupJobs>(Messenger, std::make_shared<TRecordingErrorHandler>());
  const auto task = std::make_shared<TSlowBesideTask>(Messenger, release.get_future().share());
  // Starts the job at the end of Startup, while the start-up window is still open. The captured
  // locals are alive then, because Startup runs inside the pump below.
  Startup->Then = [&] { jobs->Start(task); };
  TStartupForm* form = MakeForm(std::chrono::milliseconds(0));
  QPointer<TStartupForm> watched(form);
  form->show();
  // The task's status line waits for the main thread, which does not wait for the task.
  ASSERT_TRUE(PumpUntilMainForm());
  // The promise is not yet set, so the main form appeared while the task was still waiting.
  EXPECT_TRUE(jobs->Running(TStartupShutdownTask::FontsInit));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull());
  release.set_value();
  // The first user of the result waits for it; the status line meant for the closed start-up
  // window is dropped.
  jobs->Wait(TStartupShutdownTask::FontsInit);
  EXPECT_EQ(task->Made, 3);
  delete MainForm;
}
