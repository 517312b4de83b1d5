#pragma once
// Reading the strings that plug-ins pass: 8-bit names and UTF-16 texts, each scanned
// for its terminator only as far as the longest string the host can store, so that an
// unterminated or hostile argument is refused instead of read past its end.

#include <QByteArray>
#include <QString>

#include <cstdint>

// The longest name or text, in bytes or code units: the cache stores 16-bit lengths.
inline constexpr int32_t MaxPluginStringLength = 65535;

enum class TPluginNameError { None, Missing, TooLong, NotUtf8 };

// The name, or the reason it is refused: null, longer than MaxPluginStringLength bytes,
// or not valid UTF-8.
TPluginNameError ReadPluginName(const char* name, QByteArray& out);
// The text (a null pointer reads as empty); false when it is longer than MaxPluginStringLength units.
bool ReadPluginText(const char16_t* text, QString& out);
// A name fit for a log line: at most 64 bytes, invalid bytes shown as replacement characters.
QString PrintablePluginName(const char* name);
QString PrintablePluginName(const QByteArray& name);
