/*
 * Ties the main-thread queue and escaped exceptions to Qt's event loop. Construction installs a
 * wake-up that posts a queue check to the loop, and destruction removes it before checking the
 * queue a last time. What an event handler throws is caught in notify and goes to the installed
 * handler or, without one, to the log.
 */
#include "app/environment/Velmira.QtApplication.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"

#include <mutex>

namespace {

std::mutex HandlerLock;
TVelmiraApplication::TExceptionHandler& Handler() {
  static TVelmiraApplication::TExceptionHandler handler;
  return handler;
}

} // namespace

TVelmiraApplication::TVelmiraApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Calls handed to the main thread run from the event loop: each post wakes it.
  TMainThread::SetWakeUp([] {
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { TMainThread::CheckSynchronize(); },
                              Qt::QueuedConnection);
  });
}

TVelmiraApplication::~TVelmiraApplication() {
  TMainThread::SetWakeUp({});
  TMainThread::CheckSynchronize();
}

bool TVelmiraApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    // Copied under the lock but called outside it, so a handler that itself calls
    // SetExceptionHandler does not deadlock on HandlerLock.
    TExceptionHandler handler;
    {
      std::lock_guard lock(HandlerLock);
      handler = Handler();
    }
    if (handler) {
      handler();
    } else {
      try {
        throw;
      } catch (const std::exception& e) {
        TLog<TVelmiraApplication>::Error(e, "Unhandled exception");
      } catch (...) {
        TLog<TVelmiraApplication>::Error("Unhandled exception");
      }
    }
    return false;
  }
}

void TVelmiraApplication::SetExceptionHandler(TExceptionHandler handler) {
  std::lock_guard lock(HandlerLock);
  Handler() = std::move(handler);
}
