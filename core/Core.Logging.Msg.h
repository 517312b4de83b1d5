#pragma once
// One log message and its line: "<time> [<severity>] (<thread>) <message>".

#include "engine/base/ZTK.Logger.h"

#include <QLocale>
#include <QString>
#include <QTime>
#include <chrono>
#include <cstdint>
#include <initializer_list>

enum class TLogMsgDestination : uint8_t { Console, Logfile };

// A set of destinations, one byte: bit 0 Console, bit 1 Logfile.
class TLogMsgDestinations {
public:
  constexpr TLogMsgDestinations() = default;
  constexpr TLogMsgDestinations(std::initializer_list<TLogMsgDestination> values) {
    for (TLogMsgDestination value : values)
      FBits |= Bit(value);
  }
  constexpr bool Contains(TLogMsgDestination value) const { return (FBits & Bit(value)) != 0; }
  constexpr bool IsEmpty() const { return FBits == 0; }
  constexpr uint8_t Bits() const { return FBits; }
  static constexpr TLogMsgDestinations FromBits(uint8_t bits) {
    TLogMsgDestinations result;
    result.FBits = bits;
    return result;
  }
  friend constexpr bool operator==(TLogMsgDestinations, TLogMsgDestinations) = default;

private:
  static constexpr uint8_t Bit(TLogMsgDestination value) { return uint8_t(1u << unsigned(value)); }
  uint8_t FBits = 0;
};

// The severities a logger accepts.
using TLogSeverities = TZTKLoggerSeverities;

struct TLogMsg {
  std::chrono::system_clock::time_point Time;  // moment of creation
  TZTKLoggerSeverity Severity = TZTKLoggerSeverity::Error;
  uint32_t Thread = 0;  // operating-system identifier of the logging thread
  QString Msg;

  // A message created now.
  static TLogMsg Create(TZTKLoggerSeverity severity, uint32_t thread, const QString& msg);

  // The log line, its time of day in the locale's long time format.
  QString ToString(const QLocale& locale = QLocale()) const;
  // The local time of day of Time, to the millisecond.
  QTime LocalTimeOfDay() const;
};

// The three-letter word of a severity in the log line: "ERR", "WAR", "INF", "VER".
QString SeverityWord(TZTKLoggerSeverity severity);

// The operating-system identifier of the calling thread.
uint32_t CurrentThreadId();
