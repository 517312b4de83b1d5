/*
 * Checks the start-up task that settles the temp directory preference and then starts the engine's
 * memory manager with it, and the function that reads an allocator name. The first test begins
 * with a folder that can't be used and follows the correction through the preference, the log and
 * the manager. The second begins with a real folder and expects the preference to stay as it was.
 */
#include "app/startup/Velmira.StartupShutdown.ZTKInit.h"

#include "app/environment/Velmira.Folders.h"
#include "app/settings/Velmira.Preferences.h"
#include "tests/core/Core.Logging.Installed.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ZTKInitTask, AnInvalidTempDirIsReplacedByTheSystemsAndTheEngineStarts) {
  TInstalledLog installed;
  QStringList logged;
  // Collects the text of each message while the task runs, as the correction is announced in the
  // log and not through the error handler.
  installed.Log().SetOnNewMsg([&](const TLogMsg& msg) { logged.append(msg.Msg); });
  auto preferences = std::make_shared<TPreferences>();
  preferences->SetValue(TPreferencesEntry::TempDir, QStringLiteral("/nonexistent/deleted folder"));
  auto errors = std::make_shared<TRecordingErrorHandler>();
  auto manager = std::make_shared<TZTKMemoryManager>();
  TStartupShutdownZTKInitTask task(std::make_shared<TTestMessenger>(), errors, preferences, manager);
  task.Execute();
  // The streamed part is evaluated only when the check fails, so Reports[0] is not touched while
  // the list is empty.
  EXPECT_TRUE(errors->Reports.empty()) << errors->Reports[0].Message;
  EXPECT_EQ(preferences->GetValue(TPreferencesEntry::TempDir).AsText(), GetTempPath());
  EXPECT_TRUE(logged.contains(QStringLiteral("{TStartupShutdownZTKInitTask} Fixed invalid temp directory preference")));
  EXPECT_TRUE(manager->Initialized());
  EXPECT_TRUE(manager->TempName().startsWith(QStringLiteral("Velmira ")));
  // The swap folder lies in the replaced path, which shows that the preference is corrected before
  // the manager reads it.
  EXPECT_EQ(manager->TempDir(), SwapFolderIn(GetTempPath()));
}

TEST(ZTKInitTask, AValidTempDirIsKept) {
  // The folder exists on disk until this object goes out of scope, so the path is valid for the
  // whole of Execute.
  QTemporaryDir folder;
  auto preferences = std::make_shared<TPreferences>();
  preferences->SetValue(TPreferencesEntry::TempDir, folder.path());
  auto errors = std::make_shared<TRecordingErrorHandler>();
  TStartupShutdownZTKInitTask task(std::make_shared<TTestMessenger>(), errors, preferences,
                                   std::make_shared<TZTKMemoryManager>());
  task.Execute();
  EXPECT_TRUE(errors->Reports.empty());
  EXPECT_EQ(preferences->GetValue(TPreferencesEntry::TempDir).AsText(), folder.path());
}

TEST(ZTKInitTask, AllocatorNames) {
  // Case doesn't matter, but the name must be complete: "cACHING" gives Caching and "Cachin" gives
  // Default. The number 1 and an empty variant give Default too.
  const struct {
    TVariantValue Value;
    TZTKMemoryManagerAllocator Expected;
  } cases[] = {{TVariantValue("Caching"), TZTKMemoryManagerAllocator::Caching},
               {TVariantValue("cACHING"), TZTKMemoryManagerAllocator::Caching},
               {TVariantValue("Default"), TZTKMemoryManagerAllocator::Default},
               {TVariantValue("Cachin"), TZTKMemoryManagerAllocator::Default},
               {TVariantValue(int32_t(1)), TZTKMemoryManagerAllocator::Default},
               {TVariantValue(), TZTKMemoryManagerAllocator::Default}};
  for (const auto& c : cases)
    EXPECT_EQ(MemoryAllocatorFromName(c.Value), c.Expected);
}
