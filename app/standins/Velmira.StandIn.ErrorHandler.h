#pragma once
// Stand-in error handler, until the error window and error reports exist: it logs the
// failure and shows its message in a plain message box.

#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"

#include <QString>

class TStandInErrorHandler : public IErrorHandler {
public:
  // Logs "An unknown error has occurred (Error: <phase>)." at Error with the message of
  // the exception being handled, shows the same on the main thread when the program has a
  // QApplication, and with closeApplication then ends the process with exit code 1.
  void ShowError(TErrorCode phase, bool closeApplication) override;
  using IErrorHandler::ShowError;

  // "An unknown error has occurred (Error: <phase value>)."
  static QString Message(TErrorCode phase);
};

// Registers the stand-in as the process's one IErrorHandler.
void RegisterStandInErrorHandlerTypes();
