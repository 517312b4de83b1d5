/*
 * Runs the whole shut-down in a container with its eight tasks and reads what they leave behind.
 * Three runs are tried: one where the plug-in release fails, one without failure where the order
 * of tasks and calls matters, and one where a pen calibration was changed beforehand. The settings
 * services are the program's own and write real files into isolated folders; the presets, plug-in
 * host, palettes and recovery copies record their calls. The singletons are shared, so a value set
 * by a test before Shutdown() is the one the tasks save.
 */
#include "app/startup/Velmira.StartupShutdown.SessionRelease.h"

#include "app/environment/Velmira.Gestures.h"
#include "app/errors/Velmira.UnhandledExceptionHandler.h"
#include "app/pen/Velmira.PenCalibration.h"
#include "app/pen/Velmira.PenTablet.h"
#include "app/services/Velmira.Messenger.h"
#include "app/settings/Velmira.Preferences.h"
#include "app/settings/Velmira.SessionStore.h"
#include "tests/support/Velmira.MemoryClipboard.h"
#include "app/startup/Velmira.StartupShutdown.DefaultRelease.h"
#include "app/startup/Velmira.StartupShutdown.DevicesRelease.h"
#include "app/startup/Velmira.StartupShutdown.PluginRelease.h"
#include "app/startup/Velmira.StartupShutdown.PostRelease.h"
#include "app/startup/Velmira.StartupShutdown.PreRelease.h"
#include "app/startup/Velmira.StartupShutdown.PresetsRelease.h"
#include "app/startup/Velmira.StartupShutdown.UserInterfaceRelease.h"
#include "app/startup/Velmira.StartupShutdown.h"
#include "core/Velmira.StandardResources.h"
#include "tools/Velmira.Tools.h"
#include "tests/app/startup/IsolatedFolders.h"
#include "tests/app/startup/RecordingPluginHost.h"
#include "tests/app/startup/StartupPresetsKit.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.RecordingKeyboardShortcuts.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Keeps what the shut-down asks of the recovery copies.
class TRecordingRecovery : public IRecoveryInformation {
public:
  QStringList Calls;
  void Initialize() override { Calls.append(QStringLiteral("Initialize")); }
  void Release() override { Calls.append(QStringLiteral("Release")); }
  QStringList Get() override { return {}; }
};

// The container of a shut-down: the program's settings services, the stand-ins and the
// eight tasks, with a recording error handler and the given plug-in host.
std::unique_ptr<TContainer> ShutdownContainer(std::shared_ptr<TRecordingErrorHandler> errors,
                                              std::shared_ptr<IPluginHost> pluginHost) {
  auto c = std::make_unique<TContainer>();
  c->RegisterInstance<IErrorHandler>(std::move(errors));
  c->RegisterInstance<IPluginHost>(std::move(pluginHost));
  c->RegisterType<IMessenger, TMessenger>().AsSingleton();
  c->RegisterType<IPreferences, TPreferences>().AsSingleton();
  c->RegisterType<ISessionStore, TSessionStore>().AsSingleton();
  c->RegisterType<IStandardResources, TStandardResources>().AsSingleton();
  // The handler is given *c before the pointer is returned; on the heap the container keeps its
  // address when ownership moves to the caller.
  c->RegisterInstance<IUnhandledExceptionHandler>(std::make_shared<TUnhandledExceptionHandler>(*c));
  c->RegisterType<IGestures, TGestures>().AsSingleton();
  auto presets = std::make_shared<TStartupPresets>();
  // The presets are registered twice: the tasks get the facade, and a test resolves
  // TStartupPresets to reach the call log behind it.
  c->RegisterInstance<IPresets>(presets->Presets);
  c->RegisterInstance<TStartupPresets>(presets);
  c->RegisterType<ITools, TTools>().AsSingleton();
  c->RegisterType<IPalettes, TStartupPalettes>().AsSingleton();
  c->RegisterType<IKeyboardShortcuts, TRecordingKeyboardShortcuts>().AsSingleton();
  c->RegisterType<IClipboard, TMemoryClipboard>().AsSingleton();
  c->RegisterInstance<IRecoveryInformation>(std::make_shared<TRecordingRecovery>());
  c->RegisterType<IPenTablet, TPenTablet>().AsSingleton();
  c->RegisterType<IPenCalibration, TPenCalibration>().AsSingleton();
  // The names keep the eight registrations of one interface apart. The running order checked below
  // is compared with ShutdownTasks, not with these numbers.
  c->RegisterType<IStartupShutdownTask, TStartupShutdownPreReleaseTask>(QStringLiteral("1"));
  c->RegisterType<IStartupShutdownTask, TStartupShutdownPluginReleaseTask>(QStringLiteral("2"));
  c->RegisterType<IStartupShutdownTask, TStartupShutdownPresetsReleaseTask>(QStringLiteral("3"));
  c->RegisterType<IStartupShutdownTask, TStartupShutdownDefaultReleaseTask>(QStringLiteral("4"));
  c->RegisterType<IStartupShutdownTask, TStartupShutdownSessionReleaseTask>(QStringLiteral("5"));
  c->RegisterType<IStartupShutdownTask, TStartupShutdownUserInterfaceReleaseTask>(QStringLiteral("6"));
  c->RegisterType<IStartupShutdownTask, TStartupShutdownDevicesReleaseTask>(QStringLiteral("7"));
  c->RegisterType<IStartupShutdownTask, TStartupShutdownPostReleaseTask>(QStringLiteral("8"));
  c->RegisterType<IStartupShutdown, TStartupShutdown>();
  c->RegisterType<TStartupJobs, TStartupJobs>().AsSingleton();
  c->Build();
  return c;
}

} // namespace

// A failure in one task must not cost the user the settings: the later tasks still run, and the
// failure is reported without a request to close.
TEST(ShutdownTasks, AFailingPluginReleaseShowsError14AndBothSettingsFilesAreStillWritten) {
  TIsolatedFolders folders;
  QDir().mkpath(GetUserDataPath());
  // A section that no task writes is gone after the close.
  QFile old(GetSessionFileName());
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // A well-formed session file with a section named Forgotten. The later check that the name is
  // gone shows that old contents are not carried over into the new file.
  old.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Session><Forgotten><Item Name=\"a\" Value=\"b\"/></Forgotten></Session>\n");
  old.close();

  auto errors = std::make_shared<TRecordingErrorHandler>();
  auto pluginHost = std::make_shared<TRecordingPluginHost>();
  pluginHost->Failure = TRecordingPluginHost::TFailure::Release;
  auto container = ShutdownContainer(errors, pluginHost);
  // Set on the singleton that the tasks save from, so 33 in the file shows that this run's values
  // were written.
  container->Resolve<IPreferences>()->SetValue(TPreferencesEntry::HistoryCount, int32_t(33));
  container->Resolve<IStartupShutdown>()->Shutdown();

  ASSERT_EQ(errors->Reports.size(), 1u);
  EXPECT_EQ(errors->Reports[0].Phase, TErrorCode::ShutdownPluginRelease);
  // The program is closing already, so the report does not ask for it, unlike the reports of a
  // failed start.
  EXPECT_FALSE(errors->Reports[0].CloseApplication);
  EXPECT_EQ(int(TErrorCode::ShutdownPluginRelease), 14);
  ASSERT_TRUE(QFileInfo::exists(GetPreferencesFileName()));
  QFile preferences(GetPreferencesFileName());
  ASSERT_TRUE(preferences.open(QIODevice::ReadOnly));
  const QByteArray saved = preferences.readAll();
  EXPECT_TRUE(saved.contains("33")) << saved.toStdString();
  QFile session(GetSessionFileName());
  ASSERT_TRUE(session.open(QIODevice::ReadOnly));
  const QByteArray written = session.readAll();
  EXPECT_FALSE(written.contains("Forgotten"));
  // An empty file would also lack Forgotten, so the file must hold something as well.
  EXPECT_FALSE(written.isEmpty());
  EXPECT_TRUE(container->Resolve<ISessionStore>()->CreateEmpty(GetSessionFileName()))
      << "the session document is let go after the write";
}

TEST(ShutdownTasks, RunInOrderAndReleaseEveryStandIn) {
  TIsolatedFolders folders;
  QDir().mkpath(GetUserDataPath());
  auto errors = std::make_shared<TRecordingErrorHandler>();
  auto pluginHost = std::make_shared<TRecordingPluginHost>();
  auto container = ShutdownContainer(errors, pluginHost);
  auto handler = std::static_pointer_cast<TUnhandledExceptionHandler>(
      container->Resolve<IUnhandledExceptionHandler>());
  // Two sources are switched on so that the empty set checked at the end is the work of the
  // shut-down.
  handler->Enable({TExceptionSource::Application, TExceptionSource::PaintCore});
  std::vector<TStartupShutdownTask> executed;
  // The subscription has to be in place before Shutdown(); the callback then adds each task's
  // value in the order the messages arrive.
  container->Resolve<IMessenger>()->SubscribeToMessage(
      MessageClassOf<TStartupShutdownTaskExecutedMessage>(), [&](const void*, const TMessageBase& message) {
        executed.push_back(static_cast<const TStartupShutdownTaskExecutedMessage&>(message).Value());
      });
  container->Resolve<IStartupShutdown>()->Shutdown();
  EXPECT_TRUE(errors->Reports.empty());
  EXPECT_EQ(executed, std::vector<TStartupShutdownTask>(ShutdownTasks.begin(), ShutdownTasks.end()));
  EXPECT_EQ(pluginHost->Calls, QStringList(QStringLiteral("Release")));
  const auto presets = container->Resolve<TStartupPresets>();
  // The presets' own files are written and the brushes released before the session is saved.
  // Brushes SaveSession comes after Brushes Release, so the brush library must still be able to
  // save its session once released.
  EXPECT_EQ(presets->Log->Calls(),
            QStringList({QStringLiteral("ColorSet SaveToFile ") + GetColorSetFileName(),
                         QStringLiteral("DocumentSizes SaveToFile %1 Custom").arg(GetUserDocumentPresetsFileName()),
                         QStringLiteral("Brushes Release"), QStringLiteral("PalettesLayout SaveSession"),
                         QStringLiteral("Brushes SaveSession"), QStringLiteral("Paper SaveSession"),
                         QStringLiteral("Captured SaveSession"), QStringLiteral("Imagestamp SaveSession"),
                         QStringLiteral("Gradient SaveSession"), QStringLiteral("CustomShape SaveSession")}));
  auto palettes = std::static_pointer_cast<TStartupPalettes>(container->Resolve<IPalettes>());
  EXPECT_EQ(palettes->Calls(), QStringList(QStringLiteral("Release")));
  EXPECT_TRUE(handler->Enabled().IsEmpty());
  EXPECT_EQ(std::static_pointer_cast<TRecordingRecovery>(container->Resolve<IRecoveryInformation>())->Calls,
            QStringList(QStringLiteral("Release")));
}

TEST(ShutdownTasks, ACalibrationConfirmedDuringTheRunReachesThePreferencesFile) {
  TIsolatedFolders folders;
  QDir().mkpath(GetUserDataPath());
  auto container = ShutdownContainer(std::make_shared<TRecordingErrorHandler>(), std::make_shared<TRecordingPluginHost>());
  // The tasks must get this same calibration object, which the singleton registration ensures; a
  // new one would not hold the values set below.
  auto calibration = container->Resolve<IPenCalibration>();
  calibration->Initialize();
  // The file holds whole percentages: 2.5 becomes 250, 0.05 becomes 5 and 0.95 becomes 95. The
  // nearest float to 0.95 lies slightly below it, so cutting off the fraction instead of rounding
  // could give 94.
  calibration->UpdatePressure(2.5f, 0.05f, 0.95f);
  container->Resolve<IStartupShutdown>()->Shutdown();
  QFile preferences(GetPreferencesFileName());
  ASSERT_TRUE(preferences.open(QIODevice::ReadOnly));
  const QByteArray saved = preferences.readAll();
  EXPECT_TRUE(saved.contains("PenPressurePower=\"250\"")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("PenPressureMin=\"5\"")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("PenPressureMax=\"95\"")) << saved.toStdString();
}
