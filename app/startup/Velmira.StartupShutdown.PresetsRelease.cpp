/*
 * Writes the preferences, the colour set and the document sizes back to their files at shut-down,
 * then releases the brush library. The steps run in order inside RunShutdownSteps, so one that
 * throws skips those after it.
 */
#include "app/startup/Velmira.StartupShutdown.PresetsRelease.h"

#include "app/environment/Velmira.Folders.h"
#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.TypesRegistry.h"
#include "presets/Velmira.Presets.h"

TStartupShutdownPresetsReleaseTask::TStartupShutdownPresetsReleaseTask(std::shared_ptr<IMessenger> messenger,
                                                                       std::shared_ptr<IErrorHandler> errorHandler,
                                                                       std::shared_ptr<IPreferences> preferences,
                                                                       std::shared_ptr<IPresets> presets)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FPresets(std::move(presets)) {}

TStartupShutdownTask TStartupShutdownPresetsReleaseTask::Task() const { return TStartupShutdownTask::PresetsRelease; }

void TStartupShutdownPresetsReleaseTask::Execute() {
  RunShutdownSteps(*FErrorHandler, TErrorCode::ShutdownPresetsRelease, [this] {
    SavePreferences(*FPreferences);
    // This is the file LoadColorSet looks for at the next start; while it exists and holds
    // colours, the built-in ones are not used.
    FPresets->ColorSet()->SaveToFile(GetColorSetFileName());
    // Custom is the flag PresetsInit gives to the presets of this file; the standard ones have a
    // file of their own.
    FPresets->DocumentSizes()->SaveToFile(GetUserDocumentPresetsFileName(), TPresetFlags::Custom);
    FPresets->Brushes()->Release();
  });
}

void RegisterPresetsReleaseTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownPresetsReleaseTask>(
      QStringLiteral("TStartupShutdownPresetsReleaseTask"));
}
