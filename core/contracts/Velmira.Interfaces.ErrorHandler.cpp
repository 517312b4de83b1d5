/*
 * Supplies the handlers' destructors and an argument-taking report that falls back to the phase
 * alone, without closing the application.
 */
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"

IErrorHandler::~IErrorHandler() = default;

void IErrorHandler::ShowError(TErrorCode phase, const QStringList&) { ShowError(phase, false); }

IUnhandledExceptionHandler::~IUnhandledExceptionHandler() = default;
