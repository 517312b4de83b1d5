#pragma once
// The start-up task DefaultInit: migrates the presets of earlier versions and opens the standard resources, the preview
// cache and the product updater.

#include "core/contracts/Velmira.Interfaces.ProductUpdater.h"
#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.BitmapCache.h"
#include "core/contracts/Velmira.Interfaces.PresetsMigrator.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"

class TStartupShutdownDefaultInitTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, IPresetsMigrator, IStandardResources,
                         IProductUpdater, IBitmapCache>;
  TStartupShutdownDefaultInitTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                  std::shared_ptr<IPreferences> preferences,
                                  std::shared_ptr<IPresetsMigrator> presetsMigrator,
                                  std::shared_ptr<IStandardResources> resources,
                                  std::shared_ptr<IProductUpdater> updater,
                                  std::shared_ptr<IBitmapCache> bitmapCache);

  TStartupShutdownTask Task() const override;
  // Sends "Initializing Application"; a failure is reported as StartupDefaultInit and ends the process.
  void Execute() override;

private:
  std::shared_ptr<IPresetsMigrator> FPresetsMigrator;
  std::shared_ptr<IStandardResources> FResources;
  std::shared_ptr<IProductUpdater> FUpdater;
  std::shared_ptr<IBitmapCache> FBitmapCache;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownDefaultInitTask".
void RegisterDefaultInitTypes();
