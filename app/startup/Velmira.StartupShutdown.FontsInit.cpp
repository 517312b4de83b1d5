#include "app/startup/Velmira.StartupShutdown.FontsInit.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "document/fonts/Velmira.FontsManager.h"

TStartupShutdownFontsInitTask::TStartupShutdownFontsInitTask(std::shared_ptr<IMessenger> messenger,
                                                             std::shared_ptr<IErrorHandler> errorHandler,
                                                             std::shared_ptr<IPreferences> preferences,
                                                             std::shared_ptr<IFontsManager> fontsManager)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FFontsManager(std::move(fontsManager)) {}

TStartupShutdownTask TStartupShutdownFontsInitTask::Task() const { return TStartupShutdownTask::FontsInit; }

void TStartupShutdownFontsInitTask::Execute() {
  try {
    UpdateStatus(QStringLiteral("Loading Fonts"));
    FFontsManager->Initialize();
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::StartupFontsInit, true);
  }
}

void RegisterFontsTypes() {
  TTypesRegistry::Add<IFontsManager, TFontsManager>().AsSingleton();
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownFontsInitTask>(QStringLiteral("TStartupShutdownFontsInitTask"));
}
