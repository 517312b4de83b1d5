#pragma once
// The one service every failure ends in: it logs the phase's message and shows it, as a plain
// box or, for a full report, in the error window with the report. It resolves the services it
// uses when it uses them, and only those registered, so that it works from the first start-up
// task to the last shut-down task. Never raises; any thread may call it.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"

#include <functional>

class TErrorHandler : public IErrorHandler {
public:
  // Ends the process after a fatal error; the program's ends it at once with exit code 1.
  using TTerminate = std::function<void()>;

  explicit TErrorHandler(TContainer& container);
  TErrorHandler(TContainer& container, TTerminate terminate);

  // The phase's message with the phase's number; with closeApplication the process ends once
  // the message was closed (or failed to show), without shut-down tasks.
  void ShowError(TErrorCode phase, bool closeApplication) override;
  void ShowError(TErrorCode phase, const QStringList& args) override;
  using IErrorHandler::ShowError;

private:
  void Report(TErrorCode phase, const QStringList& args);
  bool IsFullReport(TErrorCode phase);
  void ShowBox(const QString& message);
  void ShowReport(const QString& message, const QString& untranslated);

  template <class I>
  std::shared_ptr<I> Optional();

  TContainer& FContainer;
  TTerminate FTerminate;
};

void RegisterErrorHandlerTypes();
