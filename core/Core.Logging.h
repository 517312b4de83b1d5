#pragma once
// The program's logging. TLog<> is the program logger that the program installs as
// the engine's global logger; TLog<T> is the helper through which class T logs, tagging
// each message "{T} message".
//
//   TLog<THistory>::Info("Cleared");               // "{THistory} Cleared"
//   TLog<THistory>::Verbose("Pushed %d items", n); // formatted only when someone takes it

#include "core/Core.Format.h"
#include "core/Core.Logging.Logfile.h"
#include "core/Core.Logging.Msg.h"
#include "core/base/Core.TypeName.h"
#include "engine/base/ZTK.Logger.h"

#include <QString>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

// Receives every message, on the thread that logged it; must be safe on any thread.
using TLogNewMsgEvent = std::function<void(const TLogMsg&)>;

template <class T = void>
class TLog;

// The program logger: hands each message to the observer, then writes the accepted
// ones to the console (standard error) and the log file. Writes nothing until configured.
template <>
class TLog<void> : public TZTKLogger {
public:
  TLog();
  ~TLog() override;

  void Log(TZTKLoggerSeverity severity, const QString& msg) override;
  // True when the observer is set, or some destination takes this severity.
  bool Accepts(TZTKLoggerSeverity severity) const override;

  // Creates a program logger and installs it as the engine's global logger.
  static void Install();
  // The installed program logger, or null when another logger is installed. Holding it
  // keeps it alive after another logger replaced it.
  static std::shared_ptr<TLog> Installed();
  // Sets destinations, severities and log file of the installed program logger; does
  // nothing when another logger is installed.
  static void Configure(TLogMsgDestinations destinations, TLogSeverities severities, const QString& logFileName);

  TLogMsgDestinations Destinations() const;
  void SetDestinations(TLogMsgDestinations value);
  TLogSeverities Severities() const;
  void SetSeverities(TLogSeverities value);
  // The log file's name; empty without a log file.
  QString LogFileName() const;
  // Keeps the open file when `value` is its name (compared exactly); otherwise closes it
  // and makes a log file for `value`, which opens on the next write.
  void SetLogFileName(const QString& value);
  void SetOnNewMsg(TLogNewMsgEvent observer);

private:
  std::shared_ptr<const TLogNewMsgEvent> Observer() const;

  std::atomic<uint8_t> FDestinations{0};
  std::atomic<TLogSeverities> FSeverities{TLogSeverities()};
  std::atomic<std::shared_ptr<TLogfile>> FLogFile;
  // A plain lock rather than an atomic shared pointer, whose lock bit race checkers cannot see.
  mutable std::mutex FOnNewMsgLock;
  std::shared_ptr<const TLogNewMsgEvent> FOnNewMsg;
  std::atomic<bool> FHasObserver{false};
};

// A message as the caller wrote it, a UTF-8 C string or a QString; converted only when
// the message is logged. Valid for the call it is passed to.
class TLogText {
public:
  TLogText(const char* text) : FUtf8(text) {}
  TLogText(const QString& text) : FText(&text) {}

  QString ToString() const { return FText ? *FText : QString::fromUtf8(FUtf8); }

private:
  const char* FUtf8 = nullptr;
  const QString* FText = nullptr;
};

// Logs for class T, tagging each message with T's name. With arguments the message is a
// format literal (checked against them when compiled, see Core.Format), formatted first
// and then tagged. A message that no destination and no observer takes is neither
// converted nor formatted.
template <class T>
class TLog {
public:
  static void Error(TLogText msg) { Send(TZTKLoggerSeverity::Error, msg); }
  template <class... TArgs>
    requires(sizeof...(TArgs) > 0)
  static void Error(TFormatFor<TArgs...> format, const TArgs&... args) {
    Send(TZTKLoggerSeverity::Error, format, args...);
  }
  // Logs "{T} msg: <exception text>".
  static void Error(const std::exception& e, TLogText msg) {
    if (TZTKLogger::IsLogged(TZTKLoggerSeverity::Error))
      TZTKLogger::Error(&e, Tagged(msg.ToString()));
  }

  static void Warning(TLogText msg) { Send(TZTKLoggerSeverity::Warning, msg); }
  template <class... TArgs>
    requires(sizeof...(TArgs) > 0)
  static void Warning(TFormatFor<TArgs...> format, const TArgs&... args) {
    Send(TZTKLoggerSeverity::Warning, format, args...);
  }
  // Logs "<exception text> {T} msg".
  static void Warning(const std::exception& e, TLogText msg) {
    if (TZTKLogger::IsLogged(TZTKLoggerSeverity::Warning))
      TZTKLogger::Warning(&e, Tagged(msg.ToString()));
  }

  static void Info(TLogText msg) { Send(TZTKLoggerSeverity::Info, msg); }
  template <class... TArgs>
    requires(sizeof...(TArgs) > 0)
  static void Info(TFormatFor<TArgs...> format, const TArgs&... args) {
    Send(TZTKLoggerSeverity::Info, format, args...);
  }

  static void Verbose(TLogText msg) { Send(TZTKLoggerSeverity::Verbose, msg); }
  template <class... TArgs>
    requires(sizeof...(TArgs) > 0)
  static void Verbose(TFormatFor<TArgs...> format, const TArgs&... args) {
    Send(TZTKLoggerSeverity::Verbose, format, args...);
  }

  // The tag: T's unqualified name.
  static const QString& Source() {
    // Never destroyed, so that classes may still log while the program's statics end.
    static const QString* source = new QString(TypeName<T>());
    return *source;
  }

private:
  static QString Tagged(const QString& msg) { return QLatin1Char('{') + Source() + QLatin1String("} ") + msg; }

  static void Send(TZTKLoggerSeverity severity, TLogText msg) {
    if (TZTKLogger::IsLogged(severity))
      Deliver(severity, Tagged(msg.ToString()));
  }

  template <class... TArgs>
  static void Send(TZTKLoggerSeverity severity, TFormatFor<TArgs...> format, const TArgs&... args) {
    if (TZTKLogger::IsLogged(severity))
      Deliver(severity, Tagged(::Format<TArgs...>(format, args...)));
  }

  static void Deliver(TZTKLoggerSeverity severity, const QString& text) {
    switch (severity) {
    case TZTKLoggerSeverity::Error:
      return TZTKLogger::Error(text);
    case TZTKLoggerSeverity::Warning:
      return TZTKLogger::Warning(text);
    case TZTKLoggerSeverity::Info:
      return TZTKLogger::Info(text);
    case TZTKLoggerSeverity::Verbose:
      return TZTKLogger::Verbose(text);
    }
  }
};
