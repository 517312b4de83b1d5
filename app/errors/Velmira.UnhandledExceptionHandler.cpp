/*
 * Catches what reaches the application's exception handler and the brush engine's OnError, logs it
 * and passes it to IErrorHandler. Enable and Disable install or remove the callbacks through Hook
 * and keep FEnabled in step under FLock. Each callback logs first and then calls Report, which
 * shows the error directly or queues it for the main thread. Services are looked up in the
 * container when needed, since they may be absent or the container already released.
 */
#include "app/errors/Velmira.UnhandledExceptionHandler.h"

#include "app/environment/Velmira.QtApplication.h"
#include "app/errors/Velmira.ErrorReport.Linux.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "paintcore/facade/Core.PaintCore.h"

namespace {

using TLogHandler = TLog<TUnhandledExceptionHandler>;

// Must run while an exception is being handled: a bare throw without one ends the program.
void LogCurrent(const char* text) {
  try {
    throw;
  } catch (const std::exception& e) {
    TLogHandler::Error(e, text);
  } catch (...) {
    TLogHandler::Error(text);
  }
}

// -1 for the application, -2 for the brush engine.
QString SourceArgument(TExceptionSource source) { return QString::number(-(int(source) + 1)); }

} // namespace

TUnhandledExceptionHandler::TUnhandledExceptionHandler(TContainer& container) : FContainer(container) {}

// The application's callback holds a plain this, which would dangle if it stayed installed.
TUnhandledExceptionHandler::~TUnhandledExceptionHandler() {
  if (FEnabled.Contains(TExceptionSource::Application))
    TVelmiraApplication::SetExceptionHandler({});
}

bool TUnhandledExceptionHandler::Enable(TExceptionSources sources) {
  std::lock_guard lock(FLock);
  bool changed = false;
  // A source is recorded only when its hook took hold, so one refused because the brush engine is
  // not there yet can be enabled by a later call. The answer is true when at least one source was
  // newly hooked.
  for (TExceptionSource source : {TExceptionSource::Application, TExceptionSource::PaintCore})
    if (sources.Contains(source) && !FEnabled.Contains(source) && Hook(source, true)) {
      FEnabled.Include(source);
      changed = true;
    }
  return changed;
}

bool TUnhandledExceptionHandler::Disable(TExceptionSources sources) {
  std::lock_guard lock(FLock);
  bool changed = false;
  for (TExceptionSource source : {TExceptionSource::Application, TExceptionSource::PaintCore})
    if (sources.Contains(source) && FEnabled.Contains(source)) {
      // The result is not needed: with the container released there is no brush engine to unhook,
      // and the source still counts as disabled.
      Hook(source, false);
      FEnabled.Exclude(source);
      changed = true;
    }
  return changed;
}

TExceptionSources TUnhandledExceptionHandler::Enabled() const {
  std::lock_guard lock(FLock);
  return FEnabled;
}

// Called with FLock held. The application can always be hooked; the brush engine only while the
// container offers it.
bool TUnhandledExceptionHandler::Hook(TExceptionSource source, bool on) {
  if (source == TExceptionSource::Application) {
    TVelmiraApplication::SetExceptionHandler(on ? TVelmiraApplication::TExceptionHandler([this] {
      ApplicationException();
    })
                                                : TVelmiraApplication::TExceptionHandler());
    return true;
  }
  if (FContainer.IsReleased() || !FContainer.HasService<TPaintCore>())
    return false;
  const std::shared_ptr<TPaintCore> paintCore = FContainer.Resolve<TPaintCore>();
  if (on)
    paintCore->OnError = [this](TPaintCore&, const std::exception*) { PaintCoreException(); };
  else
    paintCore->OnError = nullptr;
  return true;
}

// Logging comes before reporting, so a trace remains even when the report is suppressed or fails.
void TUnhandledExceptionHandler::ApplicationException() {
  LogCurrent("Unhandled application exception");
  Report(TExceptionSource::Application);
}

void TUnhandledExceptionHandler::PaintCoreException() {
  LogCurrent("Unhandled PaintCore exception");
  Report(TExceptionSource::PaintCore);
}

void TUnhandledExceptionHandler::Report(TExceptionSource source) {
  try {
    if (FContainer.IsReleased() || !FContainer.HasService<IErrorHandler>())
      return;
    if (source == TExceptionSource::PaintCore && FContainer.HasService<IPreferences>()) {
      const TVariantValue value = FContainer.Resolve<IPreferences>()->GetValue(TPreferencesEntry::PaintCoreErrorReporting);
      // Only a setting that is plainly false suppresses the report; a missing service or a value
      // of another type lets it through.
      if (value.IsBoolean() && !value.AsBoolean())
        return;
    }
    // The queued call below copies this pointer, which keeps the error handler alive until the
    // main thread gets to it.
    const std::shared_ptr<IErrorHandler> handler = FContainer.Resolve<IErrorHandler>();
    const QStringList args{SourceArgument(source)};
    if (source == TExceptionSource::Application || TMainThread::IsMainThread()) {
      // Still inside the handler of the exception, so ShowError can look at the current one.
      handler->ShowError(TErrorCode::UnhandledException, args);
      return;
    }
    // The report runs on the main thread inside a handler of the same exception, with the
    // stack of the thread that threw it.
    TMainThread::Queue([handler, args, error = std::current_exception(), stack = CurrentExceptionStack()] {
      AdoptExceptionStack(stack);
      // Rethrowing a null exception pointer is not allowed, so this case is reported without one.
      if (!error) {
        handler->ShowError(TErrorCode::UnhandledException, args);
        return;
      }
      try {
        std::rethrow_exception(error);
      } catch (...) {
        handler->ShowError(TErrorCode::UnhandledException, args);
      }
    });
  } catch (...) {
    // What is logged here is the failure of the report itself. Nothing may escape, as this is
    // already the last stop for exceptions.
    LogCurrent("Failed to report an unhandled exception");
  }
}

void RegisterUnhandledExceptionHandlerTypes() {
  TTypesRegistry::Add(typeid(IUnhandledExceptionHandler), typeid(TUnhandledExceptionHandler), {},
                      [](TContainer& container) {
                        // Converted to the interface before the type is erased to void, so that
                        // the stored address is that of the interface. The factory exists because
                        // the constructor takes the container itself.
                        std::shared_ptr<void> handler = std::shared_ptr<IUnhandledExceptionHandler>(
                            std::make_shared<TUnhandledExceptionHandler>(container));
                        return handler;
                      })
      .AsSingleton();
}
