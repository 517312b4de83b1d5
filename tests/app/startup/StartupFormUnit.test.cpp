#include "app/startup/StartupFormUnit.h"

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

namespace {

// Sends what the thirteen tasks and the plug-in host send, and notes what the window showed.
class TFakeStartup : public IStartupShutdown {
public:
  explicit TFakeStartup(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {}
  void Startup() override {
    ++Runs;
    State = TApplicationHelper::GetState();
    for (int task = 0; task < 13; ++task) {
      FMessenger->SendMessage(this, std::make_unique<TStartupShutdownStatusChangedMessage>(
                                        task == 6 ? QStringLiteral("Initializing Plugins")
                                                  : QStringLiteral("Initializing Application"),
                                        true));
      if (task == 6) {
        FMessenger->SendMessage(
            this, std::make_unique<TStartupShutdownStatusChangedMessage>(QStringLiteral("Loading Plugin: Filter"), false));
        AfterPluginLine = Form->StatusText();
      }
    }
    AfterLastTask = Form->StatusText();
  }
  void Shutdown() override {}

  TStartupForm* Form = nullptr;
  int Runs = 0;
  TApplicationState State = TApplicationState::Initializing;
  QString AfterPluginLine, AfterLastTask;

private:
  std::shared_ptr<IMessenger> FMessenger;
};

class StartupFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    TestApplication();
    Container.RegisterInstance<IMessenger>(Messenger);
    Container.RegisterInstance<IErrorHandler>(std::make_shared<TRecordingErrorHandler>());
    Container.RegisterInstance<ILocalization>(std::make_shared<TStandInLocalization>([](const QString& text) {
      return text == u"Initializing Application" ? QStringLiteral("Anwendung startet") : text;
    }));
    Container.RegisterInstance<IStartupShutdown>(Startup);
    Container.RegisterInstance<ISharedImages>(std::make_shared<TSharedImages>());
    Container.RegisterType<TZTKMemoryManager, TZTKMemoryManager>().AsSingleton();
    Container.Build();
  }
  void TearDown() override {
    // The shared resources the start-up made belong to the application; they go with the test.
    delete SharedResources();
    TFormHelper::Reset();
  }

  TStartupForm* MakeForm(std::chrono::milliseconds delay) {
    auto* form = new TStartupForm(
        Container,
        [this](TContainer&) -> QWidget* {
          MainForm = new QWidget();
          MainForm->setObjectName(QStringLiteral("MainForm"));
          return MainForm;
        },
        delay);
    Startup->Form = form;
    return form;
  }

  static TSharedResources* SharedResources() {
    return dynamic_cast<TSharedResources*>(QCoreApplication::instance()->findChild<QObject*>(
        QStringLiteral("SharedResources"), Qt::FindDirectChildrenOnly));
  }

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
  TApplicationHelper::SetState(TApplicationState::Starting);
  QPointer<TStartupForm> watched(form);
  form->show();
  ASSERT_TRUE(PumpUntilMainForm());
  EXPECT_EQ(Startup->State, TApplicationState::Starting);
  EXPECT_EQ(TApplicationHelper::GetState(), TApplicationState::Running);
  // A plug-in line shows no dots; an untranslated text is shown as sent.
  EXPECT_EQ(Startup->AfterPluginLine, QStringLiteral("Loading Plugin: Filter"));
  EXPECT_EQ(Startup->AfterLastTask, QStringLiteral("Anwendung startet") + QString(13, u'.'));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull()) << "the start-up window is freed";
  TSharedResources* resources = SharedResources();
  ASSERT_NE(resources, nullptr) << "the shared resources were made and outlive the window";
  EXPECT_EQ(resources->ZTKMemoryManager(), Container.Resolve<TZTKMemoryManager>());
  delete MainForm;
}

TEST_F(StartupFormTest, TheTasksStartAfterTheWaitAndOnlyOnce) {
  TStartupForm* form = MakeForm(std::chrono::milliseconds(200));
  form->show();
  form->hide();
  form->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(Startup->Runs, 0);
  ASSERT_TRUE(PumpUntilMainForm());
  EXPECT_EQ(Startup->Runs, 1);
  delete MainForm;
}
