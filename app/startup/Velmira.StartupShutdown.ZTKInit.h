#pragma once
// The start-up task ZTKInit: chooses the temporary folder, clears the swap files of earlier runs and initialises the
// tiled image engine with the memory preferences.

#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "engine/tiles/ZTK.MemoryManager.h"

class TVariantValue;

// The private folder of this user's swap files in the temporary folder: "Velmira-<uid>".
QString SwapFolderIn(const QString &tempDir);

// The allocator a MemoryAllocator preference names (Default or Caching, any letter case);
// anything else gives Default.
TZTKMemoryManagerAllocator MemoryAllocatorFromName(const TVariantValue &value);

class TStartupShutdownZTKInitTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, TZTKMemoryManager>;
  TStartupShutdownZTKInitTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                              std::shared_ptr<IPreferences> preferences,
                              std::shared_ptr<TZTKMemoryManager> memoryManager);

  TStartupShutdownTask Task() const override;
  // Sends "Initializing Application"; a failure is reported as StartupZTKInit and ends the process.
  void Execute() override;

private:
  std::shared_ptr<TZTKMemoryManager> FMemoryManager;
};

// Registers the engine's memory manager, one per process, and the task as
// IStartupShutdownTask under "TStartupShutdownZTKInitTask".
void RegisterZTKInitTypes();
