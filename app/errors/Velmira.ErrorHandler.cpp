#include "app/errors/Velmira.ErrorHandler.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/Velmira.ErrorMessages.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.ErrorReport.h"
#include "core/contracts/Velmira.Interfaces.Forms.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// A fatal error is a failure: the process must not report success, and nothing more of the
// program runs, since its state is not to be trusted. The log file is written line by line;
// the console streams are flushed here.
void EndAfterFatalError() {
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

// The exception being handled, for the log; null outside a handler or for a non-standard one.
const std::exception* CurrentException() {
  if (!std::current_exception())
    return nullptr;
  try {
    throw;
  } catch (const std::exception& e) {
    return &e;
  } catch (...) {
    return nullptr;
  }
}

} // namespace

TErrorHandler::TErrorHandler(TContainer& container) : TErrorHandler(container, EndAfterFatalError) {}

TErrorHandler::TErrorHandler(TContainer& container, TTerminate terminate)
    : FContainer(container), FTerminate(std::move(terminate)) {}

template <class I>
std::shared_ptr<I> TErrorHandler::Optional() {
  if (FContainer.IsReleased() || !FContainer.IsBuilt() || !FContainer.HasService<I>())
    return nullptr;
  return FContainer.Resolve<I>();
}

void TErrorHandler::ShowError(TErrorCode phase, bool closeApplication) {
  Report(phase, {QString::number(static_cast<int>(phase))});
  if (closeApplication)
    FTerminate();
}

void TErrorHandler::ShowError(TErrorCode phase, const QStringList& args) { Report(phase, args); }

void TErrorHandler::Report(TErrorCode phase, const QStringList& args) {
  try {
    const QString source = ErrorCodeMessage(phase);
    const std::shared_ptr<ILocalization> localization = Optional<ILocalization>();
    const QString message = FillErrorMessage(localization ? localization->TranslateText(source) : source, args);
    // The exception's own text says why: it follows the message in the log, and on a line of
    // its own in what the user sees.
    QString shown = message;
    if (const std::exception* current = CurrentException()) {
      const QString reason = QString::fromUtf8(current->what());
      TLog<TErrorHandler>::Error("%s %s", message, reason);
      shown += u'\n' + reason;
    } else {
      TLog<TErrorHandler>::Error(message);
    }
    if (IsFullReport(phase))
      ShowReport(shown, FillErrorMessage(source, args));
    else
      ShowBox(shown);
  } catch (const std::exception& e) {
    TLog<TErrorHandler>::Error(e, "ShowError");
  } catch (...) {
    TLog<TErrorHandler>::Error("ShowError");
  }
}

bool TErrorHandler::IsFullReport(TErrorCode phase) {
  if (phase == TErrorCode::UnhandledException)
    return true;
  const std::shared_ptr<IPreferences> preferences = Optional<IPreferences>();
  if (!preferences)
    return true;
  const TVariantValue value = preferences->GetValue(TPreferencesEntry::ExtendedErrorReporting);
  return !value.IsBoolean() || value.AsBoolean();
}

void TErrorHandler::ShowBox(const QString& message) {
  if (const std::shared_ptr<IDialogs> dialogs = Optional<IDialogs>())
    dialogs->MessageBox(message, TOVTMsgDlgType::Error, TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK});
}

void TErrorHandler::ShowReport(const QString& message, const QString& untranslated) {
  const std::shared_ptr<IErrorReport> reporter = Optional<IErrorReport>();
  TErrorReportData report = reporter ? reporter->Generate(untranslated) : TErrorReportData::Create(untranslated);
  struct TReleaseAtEnd {
    TErrorReportData& Report;
    ~TReleaseAtEnd() { Report.Release(); }
  } releaseAtEnd{report};
  if (const std::shared_ptr<IFatalErrorForm> form = Optional<IFatalErrorForm>())
    form->Show(message, report);
  else
    ShowBox(message);
}

void RegisterErrorHandlerTypes() {
  TTypesRegistry::Add(typeid(IErrorHandler), typeid(TErrorHandler), {}, [](TContainer& container) {
    std::shared_ptr<void> handler = std::shared_ptr<IErrorHandler>(std::make_shared<TErrorHandler>(container));
    return handler;
  }).AsSingleton();
}
