/*
 * Tests the fonts start-up task in three ways: run directly on a stub, built by a container from
 * its registration, and run beside the caller through the start-up jobs. The stub counts its
 * initialisations and can be told to throw, while the slow variant blocks until the test releases
 * it. That makes the waiting in the last test depend on a signal, not on how long a real font list
 * takes.
 */
#include "app/startup/Velmira.StartupShutdown.FontsInit.h"

#include "app/startup/Velmira.StartupFontsManager.h"

#include "core/base/Core.Exception.h"
#include "core/Core.TypesRegistry.h"
#include "document/fonts/Velmira.FontsManager.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

class TStubFontsManager : public IFontsManager {
public:
  bool Fail = false;
  int Initialized = 0;
  void Initialize() override {
    ++Initialized;
    if (Fail)
      throw EVelmiraError("Cannot open /fonts/locked.ttf");
  }
  int32_t Count() override { return 0; }
  TFontsManagerFont GetFont(const QString&) override { return {}; }
  TFontsManagerFont GetFont(int32_t) override { return {}; }
  int32_t IndexOf(const QString&) override { return -1; }
};

// A font list that takes until the test lets it finish, then holds three families.
class TSlowFontsManager : public TStubFontsManager {
public:
  // Released is made from Release, so Release has to be declared first. The future can be taken
  // from a promise once; keeping it as a shared future lets more than one call wait on it.
  std::promise<void> Release;
  std::shared_future<void> Released = Release.get_future().share();
  void Initialize() override {
    // Blocks the thread that runs the job. FCount changes after the wait, so a Count() that did
    // not wait for the job would give 0.
    Released.wait();
    FCount = 3;
  }
  int32_t Count() override { return FCount; }

private:
  int32_t FCount = 0;
};

struct TTaskFixture {
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TRecordingErrorHandler> Errors = std::make_shared<TRecordingErrorHandler>();
  std::shared_ptr<TStubFontsManager> Fonts = std::make_shared<TStubFontsManager>();
  // Task is built from the three members above it and must stay last, since members are
  // initialised in the order they are declared.
  TStartupShutdownFontsInitTask Task{Messenger, Errors, nullptr, Fonts};
};

} // namespace

TEST(FontsInitTask, ReportsLoadingFontsAndInitialisesTheService) {
  TTaskFixture f;
  EXPECT_EQ(f.Task.Task(), TStartupShutdownTask::FontsInit);
  f.Task.Execute();
  EXPECT_EQ(f.Messenger->Statuses, QStringList{QStringLiteral("Loading Fonts (true)")});
  EXPECT_EQ(f.Fonts->Initialized, 1);
  EXPECT_TRUE(f.Errors->Reports.empty());
}

TEST(FontsInitTask, AFailureIsReportedAndClosesTheApplication) {
  TTaskFixture f;
  f.Fonts->Fail = true;
  // The stub's exception has to end inside the task; the test then finds its text in the report.
  EXPECT_NO_THROW(f.Task.Execute());
  ASSERT_EQ(f.Errors->Reports.size(), 1u);
  EXPECT_EQ(f.Errors->Reports[0].Phase, TErrorCode::StartupFontsInit);
  EXPECT_TRUE(f.Errors->Reports[0].CloseApplication);
  EXPECT_EQ(f.Errors->Reports[0].Message, "Cannot open /fonts/locked.ttf");
}

TEST(FontsInitTask, Registrations) {
  TTypesRegistry& registry = TTypesRegistry::Instance();
  // The registry is shared by the process, so it is emptied before the registrations are counted
  // and again once both items are copied out. The copies keep the factory usable after Clear().
  registry.Clear();
  RegisterFontsTypes();
    ASSERT_EQ(registry.Count(), 2);
  const TTypesRegistryItem service = registry.GetItem(0);
  EXPECT_EQ(service.ServiceType, std::type_index(typeid(IFontsManager)));
  EXPECT_EQ(service.ComponentType, std::type_index(typeid(TStartupFontsManager)));
  EXPECT_EQ(service.RegisterName, QString());
  EXPECT_TRUE(service.AsSingleton);
  const TTypesRegistryItem task = registry.GetItem(1);
  registry.Clear();
  EXPECT_EQ(task.ServiceType, std::type_index(typeid(IStartupShutdownTask)));
  EXPECT_EQ(task.ComponentType, std::type_index(typeid(TStartupShutdownFontsInitTask)));
  EXPECT_EQ(task.RegisterName, QStringLiteral("TStartupShutdownFontsInitTask"));
  EXPECT_FALSE(task.AsSingleton);

  // The container builds the task with the services it needs.
  TContainer container;
  container.RegisterInstance<IMessenger>(std::make_shared<TTestMessenger>());
  container.RegisterInstance<IErrorHandler>(std::make_shared<TRecordingErrorHandler>());
  container.RegisterInstance<IPreferences>(std::make_shared<TStandInPreferences>());
  auto fonts = std::make_shared<TStubFontsManager>();
  container.RegisterInstance<IFontsManager>(fonts);
  container.RegisterType(task.ServiceType, task.ComponentType, task.RegisterName, task.Factory);
  container.Build();
  const auto built = container.Resolve<IStartupShutdownTask>(QStringLiteral("TStartupShutdownFontsInitTask"));
  ASSERT_NE(built, nullptr);
  built->Execute();
  EXPECT_EQ(fonts->Initialized, 1);
}

TEST(FontsInitTask, RunsBesideAndTheFontsServiceWaitsForItsList) {
  auto messenger = std::make_shared<TTestMessenger>();
  auto errors = std::make_shared<TRecordingErrorHandler>();
  auto jobs = std::make_shared<TStartupJobs>(messenger, errors);
  auto slowOwned = std::make_unique<TSlowFontsManager>();
  // The manager moves into the fonts service below; this plain pointer stays valid because fonts
  // lives to the end of the test.
  TSlowFontsManager* slow = slowOwned.get();
  auto fonts = std::make_shared<TStartupFontsManager>(jobs, std::move(slowOwned));
  auto task = std::make_shared<TStartupShutdownFontsInitTask>(messenger, errors, nullptr, fonts);
  EXPECT_TRUE(task->RunsBeside());
  jobs->Start(task);
  EXPECT_TRUE(jobs->Running(TStartupShutdownTask::FontsInit));
  // The delay gives Count() time to be called while the job is still blocked. The release needs a
  // thread of its own because the test's thread is held up in Count().
  std::thread release([slow] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    slow->Release.set_value();
  });
  // The first question about the fonts waits for the whole list.
  EXPECT_EQ(fonts->Count(), 3);
  EXPECT_FALSE(jobs->Running(TStartupShutdownTask::FontsInit));
  // A std::thread that is still joinable when destroyed ends the process.
  release.join();
  EXPECT_TRUE(errors->Reports.empty());
}
