#pragma once
// The shut-down task DefaultRelease: saves the preferences a second time, drops the clipboard content and releases the
// standard resources.

#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"

class TStartupShutdownDefaultReleaseTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, IStandardResources, IClipboard>;
  TStartupShutdownDefaultReleaseTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                     std::shared_ptr<IPreferences> preferences,
                                     std::shared_ptr<IStandardResources> resources,
                                     std::shared_ptr<IClipboard> clipboard);

  TStartupShutdownTask Task() const override;
  // A failure is reported as ShutdownDefaultRelease; the shut-down goes on.
  void Execute() override;

private:
  std::shared_ptr<IStandardResources> FResources;
  std::shared_ptr<IClipboard> FClipboard;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownDefaultReleaseTask".
void RegisterDefaultReleaseTypes();
