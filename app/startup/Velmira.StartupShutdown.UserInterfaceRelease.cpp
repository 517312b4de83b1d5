/*
 * Releases the user interface services at shut-down: shortcuts, palettes and gestures, in that
 * order. UserInterfaceInit also initialises the frames and the cursors, for which this task has no
 * step.
 */
#include "app/startup/Velmira.StartupShutdown.UserInterfaceRelease.h"

#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.TypesRegistry.h"

TStartupShutdownUserInterfaceReleaseTask::TStartupShutdownUserInterfaceReleaseTask(
    std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<IPalettes> palettes,
    std::shared_ptr<IKeyboardShortcuts> keyboardShortcuts, std::shared_ptr<IGestures> gestures)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FPalettes(std::move(palettes)), FKeyboardShortcuts(std::move(keyboardShortcuts)), FGestures(std::move(gestures)) {
}

TStartupShutdownTask TStartupShutdownUserInterfaceReleaseTask::Task() const {
  return TStartupShutdownTask::UserInterfaceRelease;
}

void TStartupShutdownUserInterfaceReleaseTask::Execute() {
  RunShutdownSteps(*FErrorHandler, TErrorCode::ShutdownPluginRelease, [this] {
    // The shortcuts come first, so their active set is written before the palettes and gestures
    // are released. If this call throws, the other two are skipped.
    FKeyboardShortcuts->Release();
    FPalettes->Release();
    FGestures->Release();
  });
}

void RegisterUserInterfaceReleaseTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownUserInterfaceReleaseTask>(
      QStringLiteral("TStartupShutdownUserInterfaceReleaseTask"));
}
