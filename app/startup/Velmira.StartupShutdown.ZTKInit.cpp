/*
 * Builds the settings of the tiled image engine from the preferences and starts the engine with
 * them. Execute first settles on a temporary folder that exists, then derives the swap folder, the
 * memory share and the allocator, and passes everything to ZTKInitialize together with the
 * injected memory manager.
 */
#include "app/startup/Velmira.StartupShutdown.ZTKInit.h"

#include "app/environment/Velmira.Folders.h"
#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "engine/ZTK.Initialization.h"

#include <QFileInfo>

#include <unistd.h>

QString SwapFolderIn(const QString &tempDir) {
  // The effective user id keeps apart users who share one temporary folder: for id 1000 the result
  // is the folder "Velmira-1000" inside tempDir.
  return JoinPath(tempDir, QStringLiteral("Velmira-%1").arg(::geteuid()));
}

TZTKMemoryManagerAllocator MemoryAllocatorFromName(const TVariantValue &value) {
  // IsText is tested first, so AsText is called here only on a text value. "caching" gives
  // Caching; "Default", a misspelt name and a number all take the last return.
  if (value.IsText() && value.AsText().compare(u"Caching", Qt::CaseInsensitive) == 0)
    return TZTKMemoryManagerAllocator::Caching;
  return TZTKMemoryManagerAllocator::Default;
}

TStartupShutdownZTKInitTask::TStartupShutdownZTKInitTask(std::shared_ptr<IMessenger> messenger,
                                                         std::shared_ptr<IErrorHandler> errorHandler,
                                                         std::shared_ptr<IPreferences> preferences,
                                                         std::shared_ptr<TZTKMemoryManager> memoryManager)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FMemoryManager(std::move(memoryManager)) {}

TStartupShutdownTask TStartupShutdownZTKInitTask::Task() const { return TStartupShutdownTask::ZTKInit; }

void TStartupShutdownZTKInitTask::Execute() {
  RunStartupSteps(*FErrorHandler, TErrorCode::StartupZTKInit, [this] {
    UpdateStatus(QStringLiteral("Initializing Application"));
    QString tempDir = FPreferences->GetValue(TPreferencesEntry::TempDir).AsText();
    // isDir is false for a path that does not exist and for a plain file, so both are replaced
    // just like an empty preference.
    if (tempDir.isEmpty() || !QFileInfo(tempDir).isDir()) {
      tempDir = GetTempPath();
      // The replacement is stored as well as used, so the preference and the engine's swap folder
      // name the same place.
      FPreferences->SetValue(TPreferencesEntry::TempDir, tempDir);
      TLog<TStartupShutdownZTKInitTask>::Warning("Fixed invalid temp directory preference");
    }
    TLog<TStartupShutdownZTKInitTask>::Verbose("Initializing memory manager");
    TZTKEngineSettings settings;
    settings.ProductName = QStringLiteral("Velmira");
    // The swap files hold the user's pixels: the engine keeps them in a folder of this user
    // alone, inside the chosen temporary folder.
    settings.SwapFolder = SwapFolderIn(tempDir);
    settings.MaxMemoryPercent = FPreferences->GetValue(TPreferencesEntry::MaxMemoryPercent).AsInteger();
    settings.Allocator = MemoryAllocatorFromName(FPreferences->GetValue(TPreferencesEntry::MemoryAllocator));
    // The settings go over in a single call, so each field must be filled in above this line.
    ZTKInitialize(*FMemoryManager, settings);
  });
}

void RegisterZTKInitTypes() {
  // One memory manager for the whole run: the engine allows no second one.
  TTypesRegistry::Add<TZTKMemoryManager, TZTKMemoryManager>().AsSingleton();
  // The task asks the container for a TZTKMemoryManager and so gets the singleton registered
  // above, the same object other users of the container receive.
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownZTKInitTask>(QStringLiteral("TStartupShutdownZTKInitTask"));
}
