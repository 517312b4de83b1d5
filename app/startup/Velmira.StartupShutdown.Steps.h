#pragma once
// The frame every start-up and shut-down task puts around its steps: a failure is reported
// for the task's phase. A start-up task asks to close the application, which ends the
// process; a shut-down task does not, and the shut-down goes on.

#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"

#include <QString>

#include <functional>

void RunStartupSteps(IErrorHandler &errorHandler, TErrorCode phase, const std::function<void()> &steps);
void RunShutdownSteps(IErrorHandler &errorHandler, TErrorCode phase, const std::function<void()> &steps);

// Saves the preferences to "Preferences.xml" in the user data folder; a failed write raises,
// so that the task reports it instead of passing it over.
void SavePreferences(IPreferences &preferences);
