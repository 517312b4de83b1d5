#pragma once
// printf-style formatting of the program's texts ("%s", "%d", "%.6d", "%x" ...).
// Text arguments may be QString or C strings; %s prints them as given.

#include <QByteArray>
#include <QString>
#include <type_traits>

// Formats C-typed arguments; a text argument is a UTF-8 C string.
QString FormatText(const char* format, ...);

namespace FormatDetail {

inline QByteArray Hold(const QString& text) { return text.toUtf8(); }
inline const char* Hold(const char* text) { return text; }
template <class T>
  requires std::is_arithmetic_v<T>
T Hold(T value) {
  return value;
}

inline const char* Pass(const QByteArray& text) { return text.constData(); }
template <class T>
T Pass(T value) {
  return value;
}

// The held arguments live until the formatted text has been built.
template <class... THeld>
QString Apply(const char* format, const THeld&... held) {
  return FormatText(format, Pass(held)...);
}

} // namespace FormatDetail

// Formats `format` with `args`; the argument types must match their placeholders.
template <class... TArgs>
QString Format(const QString& format, const TArgs&... args) {
  const QByteArray utf8 = format.toUtf8();
  return FormatDetail::Apply(utf8.constData(), FormatDetail::Hold(args)...);
}

// The same for a UTF-8 format.
template <class... TArgs>
QString Format(const char* format, const TArgs&... args) {
  return FormatDetail::Apply(format, FormatDetail::Hold(args)...);
}
