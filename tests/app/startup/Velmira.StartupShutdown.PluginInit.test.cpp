/*
 * Checks the plug-in start-up task at two levels. With a recording host the tests read the
 * sequence of calls: the host's initialisation, the internal plug-ins, then the filter library and
 * the plug-ins folder. With the program's own registrations a real host loads the filter library
 * and lets it go again in the release task. Folders are isolated before the paths are asked for,
 * so the expected paths and the ones the task uses agree.
 */
#include "app/startup/Velmira.StartupShutdown.PluginInit.h"

#include "app/Velmira.Modules.h"
#include "app/environment/Velmira.Folders.h"
#include "app/services/Velmira.Messenger.h"
#include "app/startup/Velmira.StartupShutdown.PluginRelease.h"
#include "app/startup/Velmira.StartupShutdown.h"
#include "core/Core.TypesRegistry.h"
#include "core/Velmira.Application.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.h"
#include "tests/app/TestApplication.h"
#include "tests/app/startup/IsolatedFolders.h"
#include "tests/app/startup/RecordingPluginHost.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// An internal format plug-in that notes, in the host's call list, that it registered into
// the host's own registry.
class TRecordingInternalPlugin : public IPluginHostInternalPlugin {
public:
  TRecordingInternalPlugin(TRecordingPluginHost& host, QString name) : FHost(host), FName(std::move(name)) {}
  void Register(TPluginRegistry& registry) override {
    // GetInterface() is tested first because the host may have no interface yet. The addresses are
    // then compared, so a copy of the registry would be noted as other.
    const bool hostRegistry = FHost.GetInterface() && &FHost.GetInterface()->Registry() == &registry;
    // The call is noted before the failure is thrown, so a failing plug-in still adds one entry to
    // Calls.
    FHost.Calls << QStringLiteral("Register %1 %2").arg(FName, hostRegistry ? u"host" : u"other");
    if (Fails)
      throw EVelmiraError(QStringLiteral("the reader would not register"));
  }
  bool Fails = false;

private:
  TRecordingPluginHost& FHost;
  QString FName;
};

struct TPluginInitRun {
  std::shared_ptr<IMessenger> Messenger;
  std::shared_ptr<TRecordingErrorHandler> Errors = std::make_shared<TRecordingErrorHandler>();
  QStringList Status;

  explicit TPluginInitRun(std::shared_ptr<IMessenger> messenger = std::make_shared<TMessenger>())
      : Messenger(std::move(messenger)) {
    // The callback captures this, so a run must stay where it was built and not be copied or
    // moved. Each status becomes one string: the text, then dots or plain for the flag, as in
    // Initializing Plugins dots.
    Messenger->SubscribeToMessage(MessageClassOf<TStartupShutdownStatusChangedMessage>(),
                                  [this](const void*, const TMessageBase& message) {
                                    const auto& status = static_cast<const TStartupShutdownStatusChangedMessage&>(message);
                                    Status << QStringLiteral("%1 %2").arg(status.ValueA(), status.ValueB() ? u"dots" : u"plain");
                                  });
  }
  void Run(std::shared_ptr<IPluginHost> host, std::vector<std::shared_ptr<IPluginHostInternalPlugin>> internal = {}) {
    TStartupShutdownPluginInitTask(Messenger, Errors, nullptr, std::move(host), std::move(internal)).Execute();
  }
};

} // namespace

TEST(PluginInitTask, InitialisesLetsTheInternalPluginsJoinThenRegistersTheFilterLibraryAndThePluginsFolder) {
  TIsolatedFolders folders;
  auto host = std::make_shared<TRecordingPluginHost>();
  TPluginInitRun run;
  // Two plug-ins are given so that their order shows: reader has to register before writer, as in
  // the list.
  run.Run(host, {std::make_shared<TRecordingInternalPlugin>(*host, QStringLiteral("reader")),
                 std::make_shared<TRecordingInternalPlugin>(*host, QStringLiteral("writer"))});
  EXPECT_TRUE(run.Errors->Reports.empty());
  EXPECT_EQ(run.Status, QStringList(QStringLiteral("Initializing Plugins dots")));
  // The last entry pairs each path with a flag: the filter library with true, the plug-ins folder
  // with false.
  EXPECT_EQ(host->Calls, QStringList({QStringLiteral("Initialize"), QStringLiteral("Register reader host"),
                                      QStringLiteral("Register writer host"),
                                      QStringLiteral("RegisterPlugins %1 %2:true %3:false")
                                          .arg(GetPluginCachePath(), GetFilterLibraryFileName(), GetPluginsPath())}));
  EXPECT_EQ(QFileInfo(GetPluginCachePath()).fileName(), QStringLiteral("Plugin Cache"));
  EXPECT_EQ(QFileInfo(GetPluginsPath()).fileName(), QStringLiteral("Plugins"));
}

TEST(PluginInitTask, AnyFailingStepIsReportedAsPhase11WithTheRequestToClose) {
  struct TCase {
    const char* Name;
    TRecordingPluginHost::TFailure HostFailure;
    bool InternalFails;
    qsizetype Calls;
  };
  // Calls counts what the host noted up to and including the failing step. A failing Initialize
  // gives 1, a failing internal plug-in gives Initialize and Register, so 2, and a failing
  // RegisterPlugins gives 3. A task that went on after a failure would give more in the first two
  // cases.
  const TCase cases[] = {{"Initialize", TRecordingPluginHost::TFailure::Initialize, false, 1},
                         {"internal plug-in", TRecordingPluginHost::TFailure::None, true, 2},
                         {"RegisterPlugins", TRecordingPluginHost::TFailure::RegisterPlugins, false, 3}};
  TIsolatedFolders folders;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto host = std::make_shared<TRecordingPluginHost>();
    host->Failure = c.HostFailure;
    auto internal = std::make_shared<TRecordingInternalPlugin>(*host, QStringLiteral("reader"));
    internal->Fails = c.InternalFails;
    TPluginInitRun run;
    run.Run(host, {internal});
    ASSERT_EQ(run.Errors->Reports.size(), 1u);
    EXPECT_EQ(run.Errors->Reports[0].Phase, TErrorCode::StartupPluginInit);
    // The number is pinned as well as the name, so a shift in the enumeration is noticed.
    EXPECT_EQ(int(run.Errors->Reports[0].Phase), 11);
    EXPECT_TRUE(run.Errors->Reports[0].CloseApplication);
    EXPECT_EQ(host->Calls.size(), c.Calls) << host->Calls.join(u'|').toStdString();
  }
}

// The program's own registrations give the tasks the real host, which loads the filter
// library beside the program, passes over the missing plug-ins folder, writes its cache and
// lets every library go at PluginRelease.
TEST(PluginInitTask, TheProgramsRegistrationsGiveTheRealHostWhichLoadsTheFilterLibrary) {
  TestApplication();
  TIsolatedFolders folders;
  const QString filter = GetFilterLibraryFileName();
  // Both conditions are asserted up front: without the library nothing could be loaded, and with a
  // plug-ins folder present the test would not cover the case where it is missing.
  ASSERT_TRUE(QFileInfo::exists(filter)) << "the build lays out " << filter.toStdString();
  ASSERT_FALSE(QFileInfo::exists(GetPluginsPath()));
  QDir().mkpath(GetCacheDataPath());

  RegisterModules();
  TContainer container;
  TApplicationHelper::Bootstrap(container, TTypesRegistry::Instance());
  const auto tasks = container.ResolveAll<IStartupShutdownTask>();
  // One registration is expected for each listed phase, so a task left out of the registrations
  // changes the count.
  EXPECT_EQ(tasks.size(), StartupTasks.size() + ShutdownTasks.size());
  auto host = container.Resolve<IPluginHost>();
  ASSERT_TRUE(std::dynamic_pointer_cast<TPluginHost>(host));

  // The host sends its status lines through the program's messenger.
  TPluginInitRun run(container.Resolve<IMessenger>());
  run.Run(host, container.ResolveAll<IPluginHostInternalPlugin>());
  EXPECT_TRUE(run.Errors->Reports.empty()) << run.Errors->Reports[0].Message;
  ASSERT_NE(host->GetInterface(), nullptr);
  EXPECT_TRUE(QFileInfo::exists(GetPluginCachePath()));
  // This line comes from the host with the flag off, hence plain, whereas the task's own line ends
  // in dots.
  EXPECT_TRUE(run.Status.contains(QStringLiteral("Loading Plugin: Filter.plg plain"))) << run.Status.join(u'|').toStdString();
  // The program's own document format joins as its two internal plug-ins.
  EXPECT_TRUE(host->IsSupported("VM_INTERNAL_VMD_READER"));
  EXPECT_TRUE(host->IsSupported("VM_INTERNAL_VMD_WRITER"));

  TStartupShutdownPluginReleaseTask(run.Messenger, run.Errors, nullptr, host).Execute();
  EXPECT_TRUE(run.Errors->Reports.empty());
  EXPECT_EQ(host->GetInterface(), nullptr);
}
