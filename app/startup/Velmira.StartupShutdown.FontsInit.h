#pragma once
// The start-up task that builds the font list and chooses the default font.

#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.FontsManager.h"

class TStartupShutdownFontsInitTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, IFontsManager>;
  TStartupShutdownFontsInitTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                std::shared_ptr<IPreferences> preferences, std::shared_ptr<IFontsManager> fontsManager);

  TStartupShutdownTask Task() const override;
  // The font list is read beside the main thread; the fonts service waits for it.
  bool RunsBeside() const override;
  // Reports "Loading Fonts" and initialises the fonts service; a failure is reported as the
  // fonts phase's error and closes the application.
  void Execute() override;

private:
  std::shared_ptr<IFontsManager> FFontsManager;
};

// Registers the fonts service (one per process, waiting for the FontsInit task) and the task.
void RegisterFontsTypes();
