#pragma once
// The engine's one replaceable logger. The engine writes its diagnostics through the class
// operations of TZTKLogger; the program installs its own logger at start.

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
  // that would be dropped. Answers true unless a logger knows better.
  virtual bool Accepts(TZTKLoggerSeverity severity) const;

  // Frees the current logger and makes logger the current one; nullptr switches logging off.
  // Called only at start and end, when no other thread logs.
  static void SetDefault(std::unique_ptr<TZTKLogger> logger);
  // The current logger, or nullptr.
  static TZTKLogger* Current();
  // Whether the current logger exists and keeps this severity.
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

// The logger installed until the program replaces it: writes the severities in
// FSeverities (only Error by default) to standard error.
class TZTKDefaultLogger : public TZTKLogger {
public:
  void Log(TZTKLoggerSeverity severity, const QString& msg) override;
  bool Accepts(TZTKLoggerSeverity severity) const override;

  TZTKLoggerSeverities Severities() const { return FSeverities; }
  void SetSeverities(TZTKLoggerSeverities severities) { FSeverities = severities; }

private:
  TZTKLoggerSeverities FSeverities{TZTKLoggerSeverity::Error};
};
