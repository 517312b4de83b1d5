/*
 * Initialises the fonts service as a task that may run beside the main thread, and registers both
 * the service and the task. Unlike the neighbouring tasks, Execute has its own try block instead
 * of going through RunStartupSteps.
 */
#include "app/startup/Velmira.StartupShutdown.FontsInit.h"

#include "app/startup/Velmira.StartupFontsManager.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"

TStartupShutdownFontsInitTask::TStartupShutdownFontsInitTask(std::shared_ptr<IMessenger> messenger,
                                                             std::shared_ptr<IErrorHandler> errorHandler,
                                                             std::shared_ptr<IPreferences> preferences,
                                                             std::shared_ptr<IFontsManager> fontsManager)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FFontsManager(std::move(fontsManager)) {}

TStartupShutdownTask TStartupShutdownFontsInitTask::Task() const { return TStartupShutdownTask::FontsInit; }

bool TStartupShutdownFontsInitTask::RunsBeside() const { return true; }

void TStartupShutdownFontsInitTask::Execute() {
  try {
    UpdateStatus(QStringLiteral("Loading Fonts"));
    FFontsManager->Initialize();
  } catch (...) {
    // The catch-all also takes exceptions not derived from std::exception, so nothing thrown by
    // the steps above leaves the task unreported.
    FErrorHandler->ShowError(TErrorCode::StartupFontsInit, true);
  }
}

void RegisterFontsTypes() {
  // A singleton, so that the manager initialised by the task is the one other users of
  // IFontsManager receive.
  TTypesRegistry::Add<IFontsManager, TStartupFontsManager>().AsSingleton();
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownFontsInitTask>(QStringLiteral("TStartupShutdownFontsInitTask"));
}
