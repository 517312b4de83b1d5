#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"

IErrorHandler::~IErrorHandler() = default;

IUnhandledExceptionHandler::~IUnhandledExceptionHandler() = default;
