/*
 * Performs the first preparations of the start-up as one guarded group of steps. Execute hands
 * them to RunStartupSteps with the error code StartupDefaultInit, and they run in the order
 * written. The services come in through the constructor, the shared ones passing to the base
 * class.
 */
#include "app/startup/Velmira.StartupShutdown.DefaultInit.h"

#include "app/environment/Velmira.Folders.h"
#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.TypesRegistry.h"

TStartupShutdownDefaultInitTask::TStartupShutdownDefaultInitTask(
    std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<IPresetsMigrator> presetsMigrator,
    std::shared_ptr<IStandardResources> resources, std::shared_ptr<IProductUpdater> updater,
    std::shared_ptr<IBitmapCache> bitmapCache)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FPresetsMigrator(std::move(presetsMigrator)), FResources(std::move(resources)), FUpdater(std::move(updater)),
      FBitmapCache(std::move(bitmapCache)) {}

TStartupShutdownTask TStartupShutdownDefaultInitTask::Task() const { return TStartupShutdownTask::DefaultInit; }

void TStartupShutdownDefaultInitTask::Execute() {
  // An exception from one step skips those after it: if Migrate throws, the resources, the preview
  // cache and the updater are not initialised.
  RunStartupSteps(*FErrorHandler, TErrorCode::StartupDefaultInit, [this] {
    UpdateStatus(QStringLiteral("Initializing Application"));
    FPresetsMigrator->Migrate();
    FResources->Initialize(GetStandardPath());
    FBitmapCache->Initialize(GetPreviewCachePath());
    FUpdater->Initialize();
  });
}

void RegisterDefaultInitTypes() {
  // Tasks share the interface IStartupShutdownTask and are told apart by this name, so changing it
  // affects whoever resolves the task by name.
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownDefaultInitTask>(
      QStringLiteral("TStartupShutdownDefaultInitTask"));
}
