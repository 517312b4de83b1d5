/*
 * Switches off the handler for unhandled exceptions at the end of the shut-down, through the same
 * step wrapper as the other release tasks.
 */
#include "app/startup/Velmira.StartupShutdown.PostRelease.h"

#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.TypesRegistry.h"

TStartupShutdownPostReleaseTask::TStartupShutdownPostReleaseTask(
    std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<IUnhandledExceptionHandler> exceptionHandler)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FExceptionHandler(std::move(exceptionHandler)) {}

TStartupShutdownTask TStartupShutdownPostReleaseTask::Task() const { return TStartupShutdownTask::PostRelease; }

void TStartupShutdownPostReleaseTask::Execute() {
  RunShutdownSteps(*FErrorHandler, TErrorCode::ShutdownPostRelease, [this] {
    // Application is the source that PreInit enabled. PaintCore is named as well because
    // PaintCoreInit gave this handler to the brush engine, whose failures come from its own
    // threads.
    FExceptionHandler->Disable({TExceptionSource::Application, TExceptionSource::PaintCore});
  });
}

void RegisterPostReleaseTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownPostReleaseTask>(
      QStringLiteral("TStartupShutdownPostReleaseTask"));
}
