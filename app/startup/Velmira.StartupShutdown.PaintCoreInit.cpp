/*
 * Hands the paint core and the handler for unhandled exceptions to PaintCoreInit, inside a step
 * body that turns a failure into this phase's error code. The task itself holds no further state.
 */
#include "app/startup/Velmira.StartupShutdown.PaintCoreInit.h"

#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.TypesRegistry.h"
#include "paintcore/facade/Core.PaintCore.Init.h"
#include "paintcore/facade/Core.PaintCore.h"

TStartupShutdownPaintCoreInitTask::TStartupShutdownPaintCoreInitTask(
    std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<TPaintCore> paintCore,
    std::shared_ptr<IUnhandledExceptionHandler> exceptionHandler)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FPaintCore(std::move(paintCore)), FExceptionHandler(std::move(exceptionHandler)) {}

TStartupShutdownTask TStartupShutdownPaintCoreInitTask::Task() const { return TStartupShutdownTask::PaintCoreInit; }

void TStartupShutdownPaintCoreInitTask::Execute() {
  RunStartupSteps(*FErrorHandler, TErrorCode::StartupPaintCoreInit, [this] {
    UpdateStatus(QStringLiteral("Initializing Application"));
    // Both objects are passed by reference, so the pointers must not be null. The handler goes
    // along because an exception on one of the engine's own threads cannot reach the step body
    // around this call.
    PaintCoreInit(*FPaintCore, *FExceptionHandler);
  });
}

void RegisterPaintCoreInitTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownPaintCoreInitTask>(
      QStringLiteral("TStartupShutdownPaintCoreInitTask"));
}
