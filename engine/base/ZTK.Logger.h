#pragma once
// The engine's one replaceable logger. The engine writes its diagnostics through the class
// operations of TZTKLogger; the program installs its own logger at start, and until some
// logger is installed nothing is logged.

#include <QString>

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <memory>

enum class TZTKLoggerSeverity : uint8_t { Error, Warning, Info, Verbose };

// A set of severities.
class TZTKLoggerSeverities {
public:
  constexpr TZTKLoggerSeverities() = default;
  constexpr TZTKLoggerSeverities(std::initializer_list<TZTKLoggerSeverity> values) {
    for (TZTKLoggerSeverity value : values) {
      FBits |= Bit(value);
    }
  }
  constexpr bool Contains(TZTKLoggerSeverity value) const { return (FBits & Bit(value)) != 0; }
  constexpr void Include(TZTKLoggerSeverity value) { FBits |= Bit(value); }
  constexpr void Exclude(TZTKLoggerSeverity value) { FBits &= ~Bit(value); }
  friend constexpr bool operator==(TZTKLoggerSeverities, TZTKLoggerSeverities) = default;

private:
  static constexpr uint8_t Bit(TZTKLoggerSeverity value) { return uint8_t(1u << unsigned(value)); }
  uint8_t FBits = 0;
};

// Abstract logger. Implementations must accept concurrent calls from any thread.
class TZTKLogger {
public:
  virtual ~TZTKLogger();

  // Writes one message.
  virtual void Log(TZTKLoggerSeverity severity, const QString& msg) = 0;
  // Whether a message of this severity would be kept; lets callers skip formatting texts
  // that would be dropped. Answers true unless a logger knows better. Must not replace the
  // current logger: SetDefault waits for every Accepts call inside the logger it replaces.
  virtual bool Accepts(TZTKLoggerSeverity severity) const;

  // Makes logger the current one; nullptr switches logging off. Safe while other threads
  // log: the replaced logger is freed when the last call that is inside it returns.
  static void SetDefault(std::shared_ptr<TZTKLogger> logger);
  // The current logger, or nullptr.
  static std::shared_ptr<TZTKLogger> Current();
  // Whether the current logger exists and keeps this severity. Takes no lock and writes
  // only to memory of the calling thread, so hot paths may ask freely.
  static bool IsLogged(TZTKLoggerSeverity severity);

  static void Error(const QString& msg);
  // Logs "msg: <exception text>", or the exception text alone when msg is empty;
  // a null exception reads as "Exception".
  static void Error(const std::exception* e, const QString& msg);
  static void Warning(const QString& msg);
  // Logs "<exception text> msg", or the exception text alone when msg is empty.
  static void Warning(const std::exception* e, const QString& msg);
  static void Info(const QString& msg);
  static void Verbose(const QString& msg);
};

// The engine's own logger, for programs and tests that install no other: writes the
// severities in FSeverities (only Error by default) to standard error.
class TZTKDefaultLogger : public TZTKLogger {
public:
  void Log(TZTKLoggerSeverity severity, const QString& msg) override;
  bool Accepts(TZTKLoggerSeverity severity) const override;

  TZTKLoggerSeverities Severities() const { return FSeverities; }
  void SetSeverities(TZTKLoggerSeverities severities) { FSeverities = severities; }

private:
  TZTKLoggerSeverities FSeverities{TZTKLoggerSeverity::Error};
};
