/*
 * Runs the font loading as a start-up task and registers both the task and the fonts service. The
 * container builds the task with the same service that other users resolve.
 */
#include "document/fonts/Velmira.StartupShutdown.FontsInit.h"

#include "core/Core.TypesRegistry.h"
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
    // Whatever was thrown, the failure goes to the error handler here instead of leaving the task
    // as an exception.
    FErrorHandler->ShowError(TErrorCode::StartupFontsInit, true);
  }
}

void RegisterFontsTypes() {
  // One shared instance is essential: a second manager would not have the engine the task set, and
  // its queries would raise.
  TTypesRegistry::Add<IFontsManager, TFontsManager>().AsSingleton();
  // The task needs no preferences; it is built without them until the preferences contract
  // can be resolved.
  TTypesRegistry::Add(typeid(IStartupShutdownTask), typeid(TStartupShutdownFontsInitTask),
                      QStringLiteral("TStartupShutdownFontsInitTask"), [](TContainer& container) -> std::shared_ptr<void> {
                        // Converted to the interface before it becomes a void pointer, so the
                        // stored address is that of the type it is registered under.
                        std::shared_ptr<IStartupShutdownTask> task = std::make_shared<TStartupShutdownFontsInitTask>(
                            container.Resolve<IMessenger>(), container.Resolve<IErrorHandler>(), nullptr,
                            container.Resolve<IFontsManager>());
                        return task;
                      });
}
