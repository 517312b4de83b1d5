#pragma once
// The shut-down task UserInterfaceRelease: releases the keyboard shortcuts (writing the active set), the palettes and
// the touch gestures. The error phase has no value of its own and shares the plug-in release's.

#include "app/environment/Velmira.Interfaces.Gestures.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"

class TStartupShutdownUserInterfaceReleaseTask : public TStartupShutdownTaskBase {
public:
  using Inject =
      TInject<IMessenger, IErrorHandler, IPreferences, IPalettes, IKeyboardShortcuts, IGestures>;
  TStartupShutdownUserInterfaceReleaseTask(std::shared_ptr<IMessenger> messenger,
                                           std::shared_ptr<IErrorHandler> errorHandler,
                                           std::shared_ptr<IPreferences> preferences,
                                           std::shared_ptr<IPalettes> palettes,
                                           std::shared_ptr<IKeyboardShortcuts> keyboardShortcuts,
                                           std::shared_ptr<IGestures> gestures);

  TStartupShutdownTask Task() const override;
  // A failure is reported as ShutdownPluginRelease; the shut-down goes on.
  void Execute() override;

private:
  std::shared_ptr<IPalettes> FPalettes;
  std::shared_ptr<IKeyboardShortcuts> FKeyboardShortcuts;
  std::shared_ptr<IGestures> FGestures;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownUserInterfaceReleaseTask".
void RegisterUserInterfaceReleaseTypes();
