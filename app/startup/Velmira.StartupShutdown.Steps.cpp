/*
 * Runs the steps of a task under a catch-all that hands failures to the error handler, and saves
 * the preferences with a check of the result.
 */
#include "app/startup/Velmira.StartupShutdown.Steps.h"

#include "app/environment/Velmira.Folders.h"
#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"

void RunStartupSteps(IErrorHandler &errorHandler, TErrorCode phase, const std::function<void()> &steps) {
  try {
    steps();
  } catch (...) {
    // Only the phase is passed on; the exception is still the current one during this call.
    errorHandler.ShowError(phase, true);
  }
}

void RunShutdownSteps(IErrorHandler &errorHandler, TErrorCode phase, const std::function<void()> &steps) {
  try {
    steps();
  } catch (...) {
    errorHandler.ShowError(phase, false);
  }
}

void SavePreferences(IPreferences &preferences) {
  const QString fileName = GetPreferencesFileName();
  if (!preferences.SaveTo(fileName))
    throw EVelmiraError(QStringLiteral("Cannot write %1").arg(fileName));
}
