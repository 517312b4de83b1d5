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
  // Logs and shows the phase's message filled with args (FormatErrorMessage), followed by the
  // message of the exception being handled, if any.
  void ShowError(TErrorCode phase, const QStringList& args) override;
  using IErrorHandler::ShowError;

  // "An unknown error has occurred (Error: <phase value>)."
  static QString Message(TErrorCode phase);

private:
  static void Show(const QString& message);
};

// Registers the stand-in as the process's one IErrorHandler.
void RegisterStandInErrorHandlerTypes();
