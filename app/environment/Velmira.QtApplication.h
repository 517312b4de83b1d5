#pragma once
// The program's Qt application: it connects the main-thread queue to Qt's event loop and
// hands exceptions that reach the event loop to the handler the error reports install.

#include <QApplication>

#include <functional>

class TVelmiraApplication : public QApplication {
public:
  // Called, inside the catch, for an exception that escaped an event handler.
  using TExceptionHandler = std::function<void()>;

  TVelmiraApplication(int& argc, char** argv);
  ~TVelmiraApplication() override;

  bool notify(QObject* receiver, QEvent* event) override;

  // An empty handler removes it; without one the exception is logged and the event dropped,
  // since Qt cannot carry an exception through its event loop.
  static void SetExceptionHandler(TExceptionHandler handler);
};
