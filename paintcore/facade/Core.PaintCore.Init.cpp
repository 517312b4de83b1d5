/*
 * Initialises the engine first, so error reporting for it is enabled only when that succeeded.
 */
#include "paintcore/facade/Core.PaintCore.Init.h"

#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "paintcore/facade/Core.PaintCore.h"

void PaintCoreInit(TPaintCore& paintCore, IUnhandledExceptionHandler& exceptionHandler) {
  paintCore.Initialize();
  exceptionHandler.Enable({TExceptionSource::PaintCore});
}
