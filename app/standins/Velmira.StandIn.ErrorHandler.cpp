#include "app/standins/Velmira.StandIn.ErrorHandler.h"

#include "core/Core.Format.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "core/Velmira.ErrorMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// The message of the exception being handled, if any.
QString CurrentExceptionText() {
  const std::exception_ptr current = std::current_exception();
  if (!current)
    return QString();
  try {
    std::rethrow_exception(current);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Unknown exception");
  }
}

// A fatal error is a failure: the process must not report success. Every log line is
// already flushed to its file as it is written; the console streams are flushed here.
// Nothing else runs, since the program's state is not to be trusted any more.
[[noreturn]] void EndAfterFatalError() {
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

} // namespace

QString TStandInErrorHandler::Message(TErrorCode phase) {
  return Format("An unknown error has occurred (Error: %d).", static_cast<int>(phase));
}

void TStandInErrorHandler::ShowError(TErrorCode phase, bool closeApplication) {
  Show(Message(phase));
  if (closeApplication)
    EndAfterFatalError();
}

void TStandInErrorHandler::ShowError(TErrorCode phase, const QStringList& args) {
  Show(FormatErrorMessage(phase, args));
}

void TStandInErrorHandler::Show(const QString& message) {
  const QString detail = CurrentExceptionText();
  if (detail.isEmpty())
    TLog<TStandInErrorHandler>::Error(message);
  else
    TLog<TStandInErrorHandler>::Error("%s %s", message, detail);
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    TMainThread::Synchronize([&] {
      QMessageBox::critical(nullptr, QStringLiteral("Velmira"), detail.isEmpty() ? message : message + u'\n' + detail);
    });
}

void RegisterStandInErrorHandlerTypes() {
  TTypesRegistry::Add<IErrorHandler, TStandInErrorHandler>().AsSingleton();
}
